#pragma once
#include <optional>

namespace fw {

class Control;
struct ControlRow;

enum class Align { Default, Left, Centre, Right };
enum class TimerMode { Off, Once, Repeating };

struct LinePoints {
    int x1, y1, x2, y2;
    bool operator==(const LinePoints&) const = default;
};

// What a control's design sets beyond its kind's defaults, written with
// designated initialisers in the order below: {.hidden = true, .bold = true,
// .size = 12}. Colours are decimal 0xRRGGBB. Building a control throws
// std::invalid_argument on a setting its kind cannot take, so a mistaken
// table fails when it is built.
struct ControlSettings {
    // ---- every control on the window
    bool hidden = false;
    bool disabled = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<int> size = {}; // type size in pixels
    const char* face = nullptr;
    std::optional<int> textColour = {};
    const char* helpTag = nullptr;
    bool noFocus = false;
    bool noFocusRing = false;
    Align align = Align::Default; // labels, text fields and areas

    // ---- labels
    bool multiline = false;
    bool opaque = false; // paints its back colour over what lies below

    // ---- text fields and areas
    bool readOnly = false;
    bool password = false;         // fields
    std::optional<int> limit = {}; // fields: most characters typed
    std::optional<int> backColour = {};
    bool noBorder = false;
    bool styled = false;     // areas
    bool singleLine = false; // areas: one line, no line break, no scroll bar
    bool tabTyped = false;   // the Tab key types a tab

    // ---- push buttons
    bool isDefault = false;
    bool cancel = false;

    // ---- check boxes, radio buttons, disclosure triangles, pop-up arrows
    bool checked = false;
    std::optional<int> facing = {};

    // ---- list boxes and pop-up menus
    const char* rows = nullptr;    // "A|B|C"
    std::optional<int> index = {}; // pop-up menus: the row chosen
    std::optional<int> columns = {};
    const char* widths = nullptr; // "120,60"
    bool heading = false;
    const char* headings = nullptr; // "A|B"
    bool draggableRows = false;     // dragged out as copies
    bool reorderableRows = false;   // and into another order within the list

    // ---- progress bars
    std::optional<int> maximum = {};
    std::optional<int> value = {};

    // ---- rectangles and lines
    std::optional<int> fillColour = {};
    std::optional<int> borderColour = {};
    std::optional<int> borderWidth = {};
    std::optional<LinePoints> points = {};

    // ---- canvases: a picture of the resources
    const char* backdrop = nullptr;

    // ---- movie players
    std::optional<bool> autoResize = {}, border = {}, speaker = {}, hasStep = {}, autoplay = {}, looping = {},
                        palindrome = {};
    std::optional<int> playerType = {}, controller = {};

    // ---- timers
    TimerMode timer = TimerMode::Off;
    std::optional<int> period = {}; // milliseconds
};

// Applies a table row to the control made for it: bounds, caption or text,
// then the settings, each by the code of the row's kind.
void ApplyDesign(Control& control, const ControlRow& row);

} // namespace fw
