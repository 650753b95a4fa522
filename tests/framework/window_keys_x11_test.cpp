// Return and Escape on a window with default and cancel buttons, typed
// combo box texts, and a fixed-size window as the window manager sees it.
#include "framework/controls.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// clang-format off
#define FRMKEYS_CONTROLS(X) \
    X(fw::PushButton, cmdHiddenGo, window, "Hidden", 10, 200, 80, 20, (.hidden = true, .isDefault = true), Action) \
    X(fw::PushButton, cmdOffGo, window, "Off", 100, 200, 80, 20, (.disabled = true, .isDefault = true), Action) \
    X(fw::PushButton, cmdGo, window, "Go", 190, 200, 80, 20, (.isDefault = true), Action) \
    X(fw::PushButton, cmdStop, window, "Stop", 280, 200, 80, 20, (.cancel = true), Action) \
    X(fw::TextField, txtPlain, window, "", 10, 10, 160, 22, ()) \
    X(fw::TextField, txtOwnKeys, window, "", 10, 40, 160, 22, (), KeyDown) \
    X(fw::TextArea, txtLines, window, "", 10, 70, 160, 50, ()) \
    X(fw::TextArea, txtShown, window, "", 180, 70, 160, 50, (.readOnly = true)) \
    X(fw::ComboBox, cmbFace, window, "", 180, 10, 160, 22, (), Change) \
    X(fw::Listbox, lstRows, window, "", 180, 130, 160, 60, (.rows = "one|two")) \
    X(fw::TextField, txtHides, window, "", 10, 130, 160, 22, (), KeyDown) \
    X(fw::TextField, txtTakesAndHides, window, "", 10, 160, 160, 22, (), KeyDown) \
    X(fw::TextField, txtListens, window, "", 10, 230, 160, 22, (), KeyUp)
// clang-format on

class frmKeys : public fw::Window {
public:
    static constexpr const char* kClassName = "frmKeys";
    FW_CONTROL_MEMBERS(frmKeys, FRMKEYS_CONTROLS)
    QStringList pressed;
    // One entry per Change of cmbFace, holding the combo box's text as it stood when Change was
    // raised.
    QStringList faces;
    QStringList released; // keys let go in txtListens

protected:
    void Layout() override { SetSize(380, 260); }
    // The two rows give the combo box a list; the text typed in the tests, "Gamma Mono", is in
    // neither row.
    void CreateControls() override { cmbFace->AddRows({QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif")}); }
};

FW_DEFINE_CONTROLS(frmKeys, FRMKEYS_CONTROLS)

void frmKeys::cmdHiddenGo_Action()
{
    // Three buttons carry isDefault, but the cases expect Return to press only "Go": the hidden
    // one and the disabled one are passed over until a later test enables cmdOffGo.
    pressed << "Hidden";
}
void frmKeys::cmdOffGo_Action()
{
    pressed << "Off";
}
void frmKeys::cmdGo_Action()
{
    pressed << "Go";
}
void frmKeys::cmdStop_Action()
{
    pressed << "Stop";
}
// This handler uses no key and returns false, yet the cases expect Return in txtOwnKeys to press
// no button and leave the text as typed.
bool frmKeys::txtOwnKeys_KeyDown(fw::EventArgs&)
{
    return false;
}
void frmKeys::cmbFace_Change()
{
    faces << cmbFace->Text();
}
// Return closes the field, as a search field does, the focus going on to
// txtListens; the first handler says it leaves the key to others.
bool frmKeys::txtHides_KeyDown(fw::EventArgs& e)
{
    // e.key holds the key as a one-character string, so every key but Return, such as the "ab"
    // typed first, goes on to the field.
    if (e.key != QString(QChar(fw::keys::Return)))
        return false;
    // The focus moves before the field hides, so the key's release has a control with the focus to
    // reach, and the tests check that it does not.
    txtListens->SetFocus();
    txtHides->SetVisible(false);
    return false;
}
bool frmKeys::txtTakesAndHides_KeyDown(fw::EventArgs& e)
{
    if (e.key != QString(QChar(fw::keys::Return)))
        return false;
    txtListens->SetFocus();
    txtTakesAndHides->SetVisible(false);
    // Unlike txtHides this handler returns true; both cases expect the same result, no button
    // pressed and no release in txtListens.
    return true;
}
void frmKeys::txtListens_KeyUp(fw::EventArgs& e)
{
    // Filled only by key releases in txtListens: the hidden-field cases expect it empty, and
    // Return typed there later expects Return's character alone.
    released << e.key;
}

// clang-format off
#define FRMFIXED_CONTROLS(X) \
    X(fw::Label, lblNote, window, "Fixed", 10, 10, 100, 20, ())
// clang-format on

class frmFixed : public fw::Window {
public:
    static constexpr const char* kClassName = "frmFixed";
    FW_CONTROL_MEMBERS(frmFixed, FRMFIXED_CONTROLS)

protected:
    void Layout() override
    {
        SetSize(300, 200);
        // A window that cannot be resized should give the window manager equal least and greatest
        // sizes, both the frame's size, which the last test reads back.
        SetResizable(false);
    }
};

FW_DEFINE_CONTROLS(frmFixed, FRMFIXED_CONTROLS)

class WindowKeys : public test_support::FrameworkWindowTest {};

// The least and greatest frame sizes the window gives the window manager
// (WM_NORMAL_HINTS), as read back from the X server.
struct SizeHints {
    // Each flag comes from a bit of the first word of WM_NORMAL_HINTS; min and max mean something
    // only where their flag is set.
    bool hasMin = false, hasMax = false;
    QSize min, max;
};

// Returns both flags false when there is no X connection, no reply or a short reply, so the test's
// ASSERT on hasMax fails instead of reading sizes that were never set.
SizeHints ReadSizeHints(QWidget* top)
{
    SizeHints hints;
    // The native interface is null unless Qt runs on its xcb platform.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return hints;
    const auto window = static_cast<xcb_window_t>(top->winId());
    // Asks for 18 32-bit units (the length argument counts 4-byte units) of WM_NORMAL_HINTS as
    // type WM_SIZE_HINTS; the 0 before the window leaves the property in place.
    xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return hints;
    // The value's length is in bytes, so 18 units are 72 bytes; a shorter value leaves every hint
    // at its default.
    if (xcb_get_property_value_length(reply) >= 18 * 4) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // In ICCCM size hints, bit 4 of the flags word marks a program-given least size and bit 5
        // a greatest size; words 5 and 6 hold the least width and height, words 7 and 8 the
        // greatest.
        constexpr uint32_t kMinSize = 1u << 4, kMaxSize = 1u << 5;
        hints.hasMin = v[0] & kMinSize;
        hints.hasMax = v[0] & kMaxSize;
        hints.min = QSize(static_cast<int>(v[5]), static_cast<int>(v[6]));
        hints.max = QSize(static_cast<int>(v[7]), static_cast<int>(v[8]));
    }
    // xcb allocates the reply with malloc, and the caller releases it with free.
    free(reply);
    return hints;
}

} // namespace

namespace user = test_support::user;

TEST_F(WindowKeys, ReturnPressesTheShownEnabledDefaultButtonAndEscapeTheCancelButtonUnlessTheFocusUsesTheKey)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        const char* pressed; // "" for none
    };
    const Case cases[] = {
        {"txtPlain", Qt::Key_Return, "Go"}, {"txtPlain", Qt::Key_Enter, "Go"},   {"txtPlain", Qt::Key_Escape, "Stop"},
        {"lstRows", Qt::Key_Return, "Go"},  {"lstRows", Qt::Key_Escape, "Stop"}, {"txtShown", Qt::Key_Return, "Go"},
        {"txtOwnKeys", Qt::Key_Return, ""}, {"txtLines", Qt::Key_Return, ""},    {"txtLines", Qt::Key_Escape, "Stop"},
        {"cmbFace", Qt::Key_Return, ""},    {"cmbFace", Qt::Key_Escape, "Stop"},
    };
    frmKeys& w = fw::Win<frmKeys>();
    ASSERT_TRUE(user::Activate(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        // Controls are looked up by their declared name, so each case's focus string must match a
        // control in FRMKEYS_CONTROLS.
        auto* target = w.Get<fw::RectControl>(QString::fromLatin1(c.focus));
        user::Click(target);
        ASSERT_TRUE(user::HasFocus(target));
        w.pressed.clear();
        user::Key(c.key);
        EXPECT_EQ(w.pressed.join(","), QString::fromLatin1(c.pressed));
    }
    // Of all the cases only one Return reaches txtLines, and the area keeps that line break as a
    // single "\r".
    EXPECT_EQ(w.txtLines->Text(), "\r") << "Return typed a line break in the area";
}

// A key a field's handler used goes nowhere else, also when the handler hid
// the field and the focus went on to another control: no default button, no
// text typed, no key let go in the control that has the focus now.
TEST_F(WindowKeys, AKeyAFieldUsedGoesNowhereElseAlsoWhenTheFieldWasHidden)
{
    struct Case {
        const char* field;
        bool hidden; // the handler closed the field
    };
    const Case cases[] = {{"txtHides", true}, {"txtTakesAndHides", true}, {"txtOwnKeys", false}};
    frmKeys& w = fw::Win<frmKeys>();
    ASSERT_TRUE(user::Activate(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = w.Get<fw::TextField>(QString::fromLatin1(c.field));
        user::Click(field);
        ASSERT_TRUE(user::HasFocus(field));
        user::Type("ab");
        w.pressed.clear();
        w.released.clear();
        user::Key(Qt::Key_Return);
        // txtHides and txtTakesAndHides hide themselves on Return; txtOwnKeys stays shown.
        EXPECT_EQ(field->Visible(), !c.hidden);
        EXPECT_TRUE(w.pressed.isEmpty()) << w.pressed.join(",").toStdString();
        EXPECT_TRUE(w.released.isEmpty()) << "the key's release reached another field";
        EXPECT_EQ(field->Text(), "ab");
        EXPECT_EQ(w.txtListens->Text(), "");
    }
    // Keys in the field the focus went to are its own again.
    user::Click(w.txtListens);
    user::Key(Qt::Key_Return);
    // pressed and released were last cleared in the loop, so these hold only what this Return in
    // txtListens gave.
    EXPECT_EQ(w.pressed, QStringList{"Go"});
    EXPECT_EQ(w.released, QStringList{QString(QChar(fw::keys::Return))});
}

TEST_F(WindowKeys, NeitherKeyPressesAButtonThatIsNotThereToPress)
{
    frmKeys& w = fw::Win<frmKeys>();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtPlain);
    // With cmdHiddenGo hidden and cmdOffGo disabled, disabling cmdGo leaves no default button, and
    // hiding cmdStop leaves no cancel button.
    w.cmdGo->SetEnabled(false);
    w.cmdStop->SetVisible(false);
    user::Key(Qt::Key_Return);
    user::Key(Qt::Key_Escape);
    EXPECT_TRUE(w.pressed.isEmpty()) << w.pressed.join(",").toStdString();
    // The default moves with the flag.
    w.cmdOffGo->SetEnabled(true);
    user::Key(Qt::Key_Return);
    EXPECT_EQ(w.pressed, QStringList{"Off"});
}

TEST_F(WindowKeys, ATypedComboBoxTextRaisesChangeOnReturnOrOnLeavingTheField)
{
    frmKeys& w = fw::Win<frmKeys>();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmbFace);
    // Ctrl+A selects the combo box's text so that the typed name replaces it.
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("Gamma Mono");
    EXPECT_TRUE(w.faces.isEmpty()) << "nothing chosen while typing";
    user::Key(Qt::Key_Return);
    EXPECT_EQ(w.faces, QStringList{"Gamma Mono"});
    EXPECT_TRUE(w.pressed.isEmpty()) << "the combo box keeps its Return";

    user::Type(" Bold");
    // Leaving the combo box with " Bold" typed raises Change with the whole text, the second entry
    // in faces.
    user::Click(w.txtPlain);
    EXPECT_EQ(w.faces, (QStringList{"Gamma Mono", "Gamma Mono Bold"}));
    // Leaving again without typing chooses nothing new.
    user::Click(w.cmbFace);
    user::Click(w.txtPlain);
    // Two entries still: a text left as it was raises no Change.
    EXPECT_EQ(w.faces.size(), 2);
}

TEST_F(WindowKeys, AFixedSizeWindowTellsTheWindowManagerItsOneSizeAndItsFrameFollowsANewSize)
{
    frmFixed& w = fw::Win<frmFixed>();
    ASSERT_TRUE(user::Activate(w));
    QWidget* top = w.NativeWindow();
    SizeHints hints = ReadSizeHints(top);
    ASSERT_TRUE(hints.hasMax) << "no greatest size";
    EXPECT_TRUE(hints.hasMin);
    EXPECT_EQ(hints.max, hints.min);
    // The hints hold the top-level frame's size, which may be larger than the 300×200 content.
    EXPECT_EQ(hints.max, top->size());
    EXPECT_EQ(w.Content()->size(), QSize(300, 200));

    w.SetHeight(245);
    user::Settle();
    EXPECT_EQ(w.Content()->size(), QSize(300, 245));
    hints = ReadSizeHints(top);
    EXPECT_EQ(hints.max, top->size());
    EXPECT_EQ(hints.min, top->size());
    // Frame height minus content height equals the hinted height minus 245; with the content at
    // 245, this means the hints moved with the frame.
    EXPECT_EQ(top->height() - w.Content()->height(), hints.max.height() - 245);
}
