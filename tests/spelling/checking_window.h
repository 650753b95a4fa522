#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "speller_fixture.h"
#include "spelling/magic_speller_ta.h"

#include <QStringList>

// clang-format off
#define FRMCHECKING_CONTROLS(X) \
    X(MagicSpellerTA, txtQuestion, window, "", 10, 10, 400, 60, ()) \
    X(MagicSpellerTA, txtA, window, "", 10, 80, 400, 40, ()) \
    X(MagicSpellerTA, txtB, window, "", 10, 130, 400, 40, ()) \
    X(MagicSpellerTA, txtC, window, "", 10, 180, 400, 40, ()) \
    X(MagicSpellerTA, txtD, window, "", 10, 230, 400, 40, ()) \
    X(MagicSpellerTA, txtNotes, window, "", 10, 280, 400, 80, (), MagicSpeller_ConstructContextualMenu, MagicSpeller_ContextualMenuAction, MagicSpellerTA_KeyDown) \
    X(MagicSpellerTA, txtTerm, window, "", 10, 370, 400, 40, ()) \
    X(fw::PushButton, cmdSpell, window, "Spell", 10, 420, 60, 20, (), Action)
// clang-format on

// A window with the card's six checking areas, the notes area's owner adding
// a Copy item to its menu, a plain area whose owner handles nothing, and a
// Spell button that checks the six areas as the test window's does.
class frmChecking : public fw::Window {
public:
    static constexpr const char* kClassName = "frmChecking";

    FW_CONTROL_MEMBERS(frmChecking, FRMCHECKING_CONTROLS)

    // What the owner does with the notes area's events.
    bool showNotesMenu = true;
    bool ownerTakesItems = true;
    QStringList ownerMenuActions;
    QStringList keysSeen;

    QList<fw::TextArea*> CardAreas() const { return {txtQuestion, txtA, txtB, txtC, txtD, txtNotes}; }

protected:
    void Layout() override { SetSize(420, 450); }
};

// The spell checker with a small dictionary and the checking window open.
class CheckingTest : public SpellerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    frmChecking& window();

    // The user types these characters into the area, one key each: '\b' is
    // Backspace, '\r' Return, '\t' Tab, '<' '>' the left and right arrows.
    void type(fw::TextArea* area, const QString& keys);
    // The user presses a key with the Command key held.
    void typeCommand(fw::TextArea* area, QChar letter);
    // The user puts the caret there (a click), or selects a stretch.
    void click(fw::TextArea* area, int position);
    void select(fw::TextArea* area, int start, int length);

    // The colours of each character, as 'r' (misspelling red) or '.' (the area's own colour).
    QString marks(const fw::TextArea* area) const;

    // The words every test knows.
    static QStringList words();
};
