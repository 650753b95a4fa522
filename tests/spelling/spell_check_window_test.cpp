// The Spell Check window: its layout, the enabling of its buttons, the
// 200 ms double-click on a suggestion, the disclosure triangle and the
// position it remembers.
#include "checking_window.h"

#include "framework/timer.h"
#include "framework/windows.h"
#include "spelling/magic_speller.h"
#include "spelling/magic_speller_interface_wnd.h"

#include <QTimer>

using namespace MagicSpeller;

class SpellCheckWindow : public CheckingTest {
protected:
    // start puts the text in txtA, lists txtA as the only area to check and returns the window
    // from fw::Win. The tests expect it to show the first misspelled word already.
    MagicSpellerInterfaceWnd& start(const QString& text)
    {
        window().txtA->SetText(text);
        MagicSpeller_fieldsToCheck = {window().txtA};
        return fw::Win<MagicSpellerInterfaceWnd>();
    }
    // A click on a row as the list tells of it: a new choice first, then the click.
    static void clickRow(MagicSpellerInterfaceWnd& d, int row)
    {
        // The order matters: the new choice fills the replacement and starts the double-click
        // timer, and the CellClick that follows is then judged against that timer.
        d.suggestionsLst->SetListIndex(row);
        fw::EventArgs click;
        click.row = row;
        d.suggestionsLst->Raise(QStringLiteral("CellClick"), click);
    }
    static int rowOf(const MagicSpellerInterfaceWnd& d, const QString& text)
    {
        for (int row = 0; row < d.suggestionsLst->ListCount(); ++row)
            if (d.suggestionsLst->List(row) == text)
                return row;
        // -1 means the text is not in the list; callers assert a row was found before using it.
        return -1;
    }
};

TEST_F(SpellCheckWindow, IsBuiltAsDesigned)
{
    MagicSpellerInterfaceWnd& d = start("hello");
    EXPECT_EQ(d.Title(), "Spell Check");
    EXPECT_EQ(d.Width(), 345);
    // 365 is the height with the disclosure triangle open; closed, it is 320.
    EXPECT_EQ(d.Height(), 365);
    EXPECT_FALSE(d.Resizable());
    EXPECT_FALSE(d.HasCloseBox());
    EXPECT_TRUE(d.UnboundEvents().isEmpty()) << d.UnboundEvents().join(", ").toStdString();
    EXPECT_TRUE(d.DisclosureTriangle1->Value());
    EXPECT_TRUE(d.contextFld->Visible());
    // The 200 ms timer stays off until a suggestion is chosen.
    EXPECT_EQ(d.dblClickTmr->Period(), 200);
    EXPECT_EQ(d.dblClickTmr->Mode(), fw::Timer::kOff);
    EXPECT_EQ(d.contextFld->TextSize(), 10);
    EXPECT_EQ(d.suggestionsLst->TextSize(), 12);
}

TEST_F(SpellCheckWindow, AWordShownEnablesTheDecisionsButReplaceWaitsForAReplacement)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    EXPECT_EQ(d.theWordEF->Text(), "teh");
    for (fw::RectControl* button :
         std::initializer_list<fw::RectControl*>{d.cancelBtn, d.skipBtn, d.ignoreBtn, d.addBtn})
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    EXPECT_FALSE(d.replaceBtn->Enabled());
    // Replace is the default button yet disabled until the replacement holds text, so Return does
    // nothing until then.
    EXPECT_TRUE(d.replaceBtn->Default());
    EXPECT_FALSE(d.activityWheel->Visible()) << "the wheel shows only while a search runs";

    d.replacementEF->SetText("t");
    EXPECT_TRUE(d.replaceBtn->Enabled());
    d.replacementEF->SetText(QString());
    EXPECT_FALSE(d.replaceBtn->Enabled());
}

TEST_F(SpellCheckWindow, ChoosingASuggestionFillsTheReplacementWithTheCaretAtItsStart)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    const int row = rowOf(d, "the");
    ASSERT_GE(row, 0);
    // Choosing a row is the first half of a double-click: it copies the text with the caret at 0,
    // enables Replace and starts the timer once.
    d.suggestionsLst->SetListIndex(row);
    EXPECT_EQ(d.replacementEF->Text(), "the");
    EXPECT_EQ(d.replacementEF->SelStart(), 0);
    EXPECT_TRUE(d.replaceBtn->Enabled());
    EXPECT_EQ(d.dblClickTmr->Mode(), fw::Timer::kSingle);
}

TEST_F(SpellCheckWindow, ASecondClickWithin200MsReplacesALaterOneOnlySelects)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    const int row = rowOf(d, "the");
    ASSERT_GE(row, 0);

    clickRow(d, row);
    EXPECT_EQ(window().txtA->Text(), "hello teh") << "the first click only chooses";
    // 250 ms is past the 200 ms period, so the timer has expired and the second click is read as a
    // fresh first click.
    fw::timers::Advance(250);
    clickRow(d, row);
    EXPECT_EQ(window().txtA->Text(), "hello teh") << "too late for a double-click";

    // Clearing the choice lets the next clickRow make a new choice that starts the timer again.
    d.suggestionsLst->SetListIndex(-1);
    clickRow(d, row);
    // 150 ms is within 200, so this second click replaces "teh" with "the". As the only
    // misspelling, that ends the check.
    fw::timers::Advance(150);
    clickRow(d, row);
    EXPECT_EQ(window().txtA->Text(), "hello the");
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
}

TEST_F(SpellCheckWindow, TheListsOwnDoubleClickCountsAsTheSecondClick)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    const int row = rowOf(d, "the");
    clickRow(d, row);
    fw::timers::Advance(100);
    // A DoubleClick event from the list within the timer's period replaces just as a second
    // CellClick would.
    d.suggestionsLst->Raise(QStringLiteral("DoubleClick"));
    EXPECT_EQ(window().txtA->Text(), "hello the");
}

TEST_F(SpellCheckWindow, AClickOnAnotherRowNeverReplacesWithThePreviousRowsText)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    ASSERT_GE(d.suggestionsLst->ListCount(), 2);
    const int first = 0, second = 1;
    clickRow(d, first);
    fw::timers::Advance(50);
    // The list tells of the click before the new choice.
    fw::EventArgs click;
    click.row = second;
    d.suggestionsLst->Raise(QStringLiteral("CellClick"), click);
    d.suggestionsLst->SetListIndex(second);
    EXPECT_EQ(window().txtA->Text(), "hello teh");
    EXPECT_EQ(d.replacementEF->Text(), d.suggestionsLst->List(second));
}

TEST_F(SpellCheckWindow, ADoubleClickOnNoSuggestionsReplacesNothing)
{
    MagicSpellerInterfaceWnd& d = start("hello qqqqqqqqq");
    // "no suggestions" is a placeholder row: choosing it leaves the replacement empty and Replace
    // disabled, so neither a second click nor a DoubleClick replaces anything.
    ASSERT_EQ(d.suggestionsLst->List(0), "no suggestions");
    clickRow(d, 0);
    EXPECT_EQ(d.replacementEF->Text(), QString());
    EXPECT_FALSE(d.replaceBtn->Enabled());
    fw::timers::Advance(50);
    clickRow(d, 0);
    d.suggestionsLst->Raise(QStringLiteral("DoubleClick"));
    EXPECT_EQ(window().txtA->Text(), "hello qqqqqqqqq") << "the word was deleted";
    EXPECT_EQ(d.theWordEF->Text(), "qqqqqqqqq");
}

TEST_F(SpellCheckWindow, FillingTheListLeavesTheReplacementAndTheTimerAlone)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    // While gLoadingLst is set, a change of choice is taken as the list being filled, and neither
    // the replacement nor the timer changes.
    d.gLoadingLst = true;
    d.suggestionsLst->SetListIndex(0);
    EXPECT_EQ(d.replacementEF->Text(), QString());
    EXPECT_EQ(d.dblClickTmr->Mode(), fw::Timer::kOff);
}

TEST_F(SpellCheckWindow, TheFinishedStateLeavesOnlyDone)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    // Skipping the only misspelling ends the check. The default moves from Replace to the cancel
    // button, now captioned Done.
    d.skipBtn->Push();
    EXPECT_EQ(d.theWordEF->Text(), "spell check complete");
    EXPECT_EQ(d.contextFld->Text(), QString());
    EXPECT_EQ(d.suggestionsLst->ListCount(), 0);
    for (fw::RectControl* button :
         std::initializer_list<fw::RectControl*>{d.addBtn, d.skipBtn, d.replaceBtn, d.ignoreBtn})
        EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
    EXPECT_EQ(d.cancelBtn->Caption(), "Done");
    EXPECT_TRUE(d.cancelBtn->Enabled());
    EXPECT_TRUE(d.cancelBtn->Default());
    EXPECT_FALSE(d.replaceBtn->Default());
    d.replacementEF->SetText("anything");
    EXPECT_FALSE(d.replaceBtn->Enabled()) << "nothing is left to replace";
}

TEST_F(SpellCheckWindow, TheTriangleHidesTheContextAndMovesTheControlsBelowIt)
{
    MagicSpellerInterfaceWnd& d = start("hello teh");
    auto tops = [&] {
        return QList<int>{d.suggestionFld->Top(), d.suggestionsLst->Top(), d.replaceFld->Top(),
                          d.replacementEF->Top(), d.cancelBtn->Top(),      d.skipBtn->Top(),
                          d.ignoreBtn->Top(),     d.replaceBtn->Top(),     d.theWordEF->Top()};
    };
    const QList<int> design = tops();
    // Closing the triangle lifts each control below the context by 45 (111→66, 285→240, 325→280)
    // and the height from 365 to 320. theWordEF at 12, above the context, stays.
    EXPECT_EQ(design, (QList<int>{111, 111, 285, 283, 325, 325, 325, 325, 12}));

    d.DisclosureTriangle1->SetValue(false);
    EXPECT_EQ(d.Height(), 320);
    EXPECT_FALSE(d.contextFld->Visible());
    EXPECT_EQ(tops(), (QList<int>{66, 66, 240, 238, 280, 280, 280, 280, 12}));

    d.DisclosureTriangle1->SetValue(true);
    EXPECT_EQ(d.Height(), 365);
    EXPECT_TRUE(d.contextFld->Visible());
    EXPECT_EQ(tops(), design);
}

TEST_F(SpellCheckWindow, WithoutADictionaryItSaysSoAndCloses)
{
    MagicSpellerDB.reset();
    // The stored position is preset to show that a check which fails for lack of a dictionary
    // opens there and writes back the same place.
    windowX = 140;
    windowY = 90;
    window().txtA->SetText("teh");
    MagicSpeller_fieldsToCheck = {window().txtA};
    MagicSpeller_checkSpelling();
    EXPECT_EQ(modal_.MessageTexts(), QStringList{"The spelling database could not be found."});
    EXPECT_FALSE(fw::IsOpen<MagicSpellerInterfaceWnd>());
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    EXPECT_EQ(window().txtA->Text(), "teh");
    EXPECT_EQ(windowX, 140) << "it opened where the last one stood and stored that place";
    EXPECT_EQ(windowY, 90);
}

// The Spell button's road: the check runs modally and returns when the
// dialog closes, with the corrections in the areas.
TEST_F(SpellCheckWindow, TheModalCheckCorrectsTheAreasAndRemembersWhereItStood)
{
    frmChecking& w = window();
    w.txtQuestion->SetText("Teh patient");
    w.txtA->SetText("hello wrold");
    MagicSpeller_fieldsToCheck = {w.txtQuestion, w.txtA};
    windowX = 123;
    windowY = 77;

    QStringList steps;
    // The steps run from the event loop that MagicSpeller_checkSpelling spins while the dialog
    // waits; a 0 ms single shot fires once that loop starts.
    QTimer::singleShot(0, [&] {
        MagicSpellerInterfaceWnd& d = fw::Win<MagicSpellerInterfaceWnd>();
        steps << d.theWordEF->Text();
        d.replacementEF->SetText("The");
        d.replaceBtn->Push();
        steps << d.theWordEF->Text();
        d.replacementEF->SetText("world");
        d.replaceBtn->Push();
        steps << d.theWordEF->Text();
        // Moving the dialog before closing it is what windowX and windowY must pick up.
        d.SetPosition(200, 150);
        d.cancelBtn->Push();
    });
    // Never hang on a failure; the stop goes with the test, never firing in the next.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        if (fw::IsOpen<MagicSpellerInterfaceWnd>())
            fw::Win<MagicSpellerInterfaceWnd>().Close();
    });
    // If a step fails and the dialog stays open, this closes it after 5 s, so the modal call
    // returns.
    safety.start(5000);
    MagicSpeller_checkSpelling();

    EXPECT_EQ(steps, (QStringList{"Teh", "wrold", "spell check complete"}));
    EXPECT_EQ(w.txtQuestion->Text(), "The patient");
    EXPECT_EQ(w.txtA->Text(), "hello world");
    EXPECT_FALSE(fw::IsOpen<MagicSpellerInterfaceWnd>());
    EXPECT_EQ(windowX, 200);
    EXPECT_EQ(windowY, 150);

    // The next dialog opens there, with its context shown again.
    w.txtB->SetText("qq");
    MagicSpeller_fieldsToCheck = {w.txtB};
    // The next window opens at the remembered place with the triangle open, though nothing reset
    // it between checks.
    MagicSpellerInterfaceWnd& next = fw::Win<MagicSpellerInterfaceWnd>();
    EXPECT_EQ(next.Left(), 200);
    EXPECT_EQ(next.Top(), 150);
    EXPECT_EQ(next.Height(), 365);
}
