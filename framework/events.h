#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace fw {

class Graphics;

// What an event carries to its handler. Mouse positions are in the control's
// own coordinates for controls and in window coordinates for windows.
struct EventArgs {
    int x = 0;
    int y = 0;
    QString key;             // KeyDown/KeyUp: the character typed (Return is Chr(13))
    bool commandKey = false; // KeyDown/KeyUp: the Command key (Control here) was held down
    int row = -1;            // list box events
    int column = -1;
    Graphics* g = nullptr;       // Paint and cell paint events
    QString item;                // contextual menu: the chosen item
    int itemIndex = -1;          // contextual menu: the chosen item's place in *menu, separators counted
    QStringList* menu = nullptr; // contextual menu under construction ("-" is a separator)
};

// Every handler answers a Boolean: True means the handler took the event.
// Handlers whose event has no answer return false.
using Handler = std::function<bool(EventArgs&)>;

// Key codes the program compares.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Enter = 3;
inline constexpr int Escape = 27;
inline constexpr int Left = 28;
inline constexpr int Right = 29;
inline constexpr int Up = 30;
inline constexpr int Down = 31;
inline constexpr int Delete = 127;
} // namespace keys

} // namespace fw
