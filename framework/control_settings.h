#pragma once
#include <QString>

namespace fw {

class Control;
class Window;

// Applies a control table's Settings text to a control. Entries, separated
// by ";" (case ignored):
//   bold | italic | underline | centred | right-aligned | left-aligned |
//   multiline | read-only | password | default | cancel | checked |
//   no focus | no focus ring | size N | limit N | maximum N | value N | facing N |
//   text colour N | back colour N | fill colour N | border colour N |
//   border width N | columns N | widths A,B | heading | headings A|B |
//   rows A|B|C | index N | period N | help tag TEXT | face NAME |
//   points X1,Y1,X2,Y2 | backdrop NAME |
//   no border | no focus ring | styled | tab typed (text fields and areas) |
//   draggable rows (list boxes) |
//   auto resize, border, speaker, has step, autoplay, looping, palindrome
//   each "on" or "off", player type N, controller N (movie players)
// Colours are decimal 0xRRGGBB. Throws std::invalid_argument on an entry the
// control's kind cannot take, so a mistyped table fails when it is built.
void ApplyControlSettings(Control& control, const QString& settings);

// Applies Initially: "shown", "hidden", ", disabled"; timers "off", "once",
// "repeating".
void ApplyInitially(Control& control, const QString& initially);

} // namespace fw
