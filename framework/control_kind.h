#pragma once

namespace fw {

// The kinds of control the framework builds. A kind an upper layer builds (a
// spell-checking text area, say) names the framework kind it is made from
// and is created by the factory registered under its own name.
enum class ControlKind {
    PushButton,
    BevelButton,
    Label,
    TextField,
    TextArea,
    Listbox,
    PopupMenu,
    ComboBox,
    CheckBox,
    RadioButton,
    GroupBox,
    Canvas,
    ImageWell,
    Rectangle,
    Line,
    ProgressBar,
    ProgressWheel,
    PopupArrow,
    DisclosureTriangle,
    MoviePlayer,
    Timer,
};

} // namespace fw
