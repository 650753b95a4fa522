// The design settings of the test window's controls: every control that
// differs from a kind's defaults, and no other, carries the difference.
#include "control_probe.h"
#include "framework/fonts.h"
#include "layout_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTextEdit>
#include <functional>

namespace testwindow_test {
namespace {

using LayoutSettings = TestWindowFixture;

// The names of every control of the window for which a property holds.
QSet<QString> ControlsWhere(const frmMain& w, const std::function<bool(const fw::Control*)>& holds)
{
    // The loop passes every control, timers included, to the predicate, so each predicate must
    // cope with a control that is not of the kind it tests. Because the result is a set of names,
    // comparing it with an expected set checks both that each listed control has the property and
    // that no other control does.
    QSet<QString> names;
    for (int i = 0; i < w.ControlCount(); ++i) {
        if (holds(w.ControlAt(i)))
            names.insert(w.ControlAt(i)->Name());
    }
    return names;
}

// Yields null when the control is not a T; the predicates below rely on this to skip other kinds
// instead of failing on them.
template <class T> const T* As(const fw::Control* c)
{
    return dynamic_cast<const T*>(c);
}

TEST_F(LayoutSettings, TextSizesSetByTheBuild)
{
    // Only these ten controls carry a size of their own; for example txtMessage must read exactly
    // 15, while every name missing here falls to the system-size check in the loop.
    const QMap<QString, double> sizes = {
        {"lblA", 20}, {"lblB1", 20}, {"lblC", 20},      {"lblD", 20},  {"optB", 20},
        {"optC", 20}, {"optD", 20},  {"txtAnswer", 20}, {"txtSA", 20}, {"txtMessage", 15},
    };
    // Every other control has the system size, which reads as 0 or, once the
    // window has laid itself out, as the system size itself.
    auto systemSize = [](double size) { return size == 0 || size == fw::kSystemTextSize; };
    frmMain& w = Window();
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* rect = As<fw::RectControl>(w.ControlAt(i));
        // Controls that are not rectangles, such as timers, have no text size and are skipped.
        if (!rect)
            continue;
        if (sizes.contains(rect->Name())) {
            EXPECT_EQ(rect->TextSize(), sizes.value(rect->Name())) << rect->Name().toStdString();
        } else {
            EXPECT_PRED1(systemSize, rect->TextSize()) << rect->Name().toStdString();
        }
    }
    // The loop already covers optA through the system-size branch; this separate check names the
    // one option of the four that stays off the 20-point list, so its failure message points
    // straight at it.
    EXPECT_PRED1(systemSize, w.optA->TextSize()) << "option A keeps the system size";
}

TEST_F(LayoutSettings, BoldControls)
{
    // Compared as a whole set, so a bold control missing here fails just as a listed one that lost
    // its bold does.
    const QSet<QString> bold = {"txtTimer2", "lblTime", "lblDate", "lbl2", "lblX",     "lblState",  "lblB",
                                "lblA",      "lblB1",   "lblC",    "lblD", "lblSpeak", "txtAnswer", "txtSA"};
    frmMain& w = Window();
    EXPECT_EQ(
        ControlsWhere(w, [](const fw::Control* c) { return As<fw::RectControl>(c) && As<fw::RectControl>(c)->Bold(); }),
        bold);
    // Italic and underline are folded into one predicate, so a single empty-set check proves that
    // no control uses either.
    EXPECT_TRUE(ControlsWhere(w, [](const fw::Control* c) {
                    const auto* r = As<fw::RectControl>(c);
                    return r && (r->Italic() || r->Underline());
                }).isEmpty());
}

TEST_F(LayoutSettings, ReadOnlyFieldsAndAreas)
{
    // The set names plain fields as well as the spell-check areas txtA to txtD, txtQuestion and
    // txtNotes, so the TextEdit cast in the predicate must reach both kinds.
    const QSet<QString> readOnly = {
        "txtCorrect",  "txtScore",         "txtCount1",        "txtIncorrect", "txtX",     "txtElephant", "txtSnoop",
        "txtRemember", "txtChapter",       "txtQNUM",          "txtCall",      "txtLevel", "txtCount",    "txtSqlCall",
        "txtNotes",    "txtQuestionCount", "txtDatabaseCount", "txtMessage",   "txtA",     "txtB",        "txtC",
        "txtD",        "txtQuestion",      "txtAnswer",        "txtID",
    };
    frmMain& w = Window();
    EXPECT_EQ(
        ControlsWhere(w, [](const fw::Control* c) { return As<fw::TextEdit>(c) && As<fw::TextEdit>(c)->ReadOnly(); }),
        readOnly);
}

TEST_F(LayoutSettings, AlignmentsOfLabelsAndFields)
{
    const QSet<QString> centred = {
        "txtTimer2",        "txtOption",   "txtDate",  "lbl2",        "lblBrindleway", "lblX",       "lblState",
        "txtSet",           "lblB",        "lblScore", "lblCount2",   "lblCorrect",    "txtX",       "txtElephant",
        "txtSnoop",         "lblChapter2", "txtCall",  "lblChapter3", "txtLevel",      "txtSqlCall", "txtQuestionCount",
        "txtDatabaseCount", "txtMessage",  "txtInput", "txtNum",      "txtAnswer",     "txtSA",      "StaticText17",
        "lblFont",
    };
    const QSet<QString> rightAligned = {
        "lblTime",  "txtCorrect",       "txtScore",         "txtCount1", "txtIncorrect", "txtQNUM",
        "txtCount", "lblQuestionCount", "lblDatabaseCount", "txtCount2", "txtFontSize",  "StaticText18",
    };
    // Labels and text edits keep their alignment under different getters; both are read here and
    // compared with the Label constants. Any other kind yields 0, so it can match no set unless a
    // constant equals 0.
    auto alignment = [](const fw::Control* c) {
        if (const auto* l = As<fw::Label>(c))
            return l->TextAlign();
        if (const auto* t = As<fw::TextEdit>(c))
            return t->Alignment();
        return 0;
    };
    frmMain& w = Window();
    EXPECT_EQ(ControlsWhere(w, [&](const fw::Control* c) { return alignment(c) == fw::Label::kAlignCenter; }), centred);
    EXPECT_EQ(ControlsWhere(w, [&](const fw::Control* c) { return alignment(c) == fw::Label::kAlignRight; }),
              rightAligned);
    // Controls keeping the default alignment belong to none of the three sets, so this empty left
    // set also requires that the default does not read as kAlignLeft.
    EXPECT_TRUE(
        ControlsWhere(w, [&](const fw::Control* c) { return alignment(c) == fw::Label::kAlignLeft; }).isEmpty());
    // Five labels wrap their text; every other label must be single-line.
    EXPECT_EQ(ControlsWhere(w, [](const fw::Control* c) { return As<fw::Label>(c) && As<fw::Label>(c)->Multiline(); }),
              (QSet<QString>{"lblState", "sta11", "sta12", "lblSnoop", "StaticText14"}));
}

TEST_F(LayoutSettings, DefaultAndCancelButtons)
{
    frmMain& w = Window();
    // Nine buttons answer the default key and two the cancel key; the exact sets also forbid any
    // other button from taking either role.
    EXPECT_EQ(ControlsWhere(
                  w, [](const fw::Control* c) { return As<fw::PushButton>(c) && As<fw::PushButton>(c)->Default(); }),
              (QSet<QString>{"cmdReset", "cmdNext", "cmdLast", "cmdNew", "cmdSave", "cmdDelete", "cmdCreate",
                             "cmdTeach", "cmdReview"}));
    EXPECT_EQ(
        ControlsWhere(w, [](const fw::Control* c) { return As<fw::PushButton>(c) && As<fw::PushButton>(c)->Cancel(); }),
        (QSet<QString>{"cmdCancel", "cmdCancel1"}));
}

TEST_F(LayoutSettings, DisabledControlsAndHelpTags)
{
    frmMain& w = Window();
    // The RectControl cast keeps timers out of the disabled set, since they never pass the
    // predicate.
    EXPECT_EQ(ControlsWhere(
                  w, [](const fw::Control* c) { return As<fw::RectControl>(c) && !As<fw::RectControl>(c)->Enabled(); }),
              (QSet<QString>{"cmdAdd", "cmdNew", "cmdSave", "cmdDelete", "cmdOldLoad", "cmdDelete2", "cmdLoad"}));

    const QMap<QString, QString> tags = {
        {"cmdRecall", "Reloads Saved Session"},
        {"cmdClone", "Clone This Session"},
        {"cmdFirst", "Move to first question"},
        {"cmdPrevious", "Move back a question"},
        {"cmdNext", "Move forward one question"},
        {"cmdLast", "Move to last question"},
        {"cmdRead", "Reads question out loud"},
        {"cmdStop", "Stops speech"},
        {"cmdPicture", "Shows stored picture"},
        {"cmdVideo", "Shows stored video"},
        {"cmdTeach2", "Speaks information stored in Teach Mode"},
    };
    // Only non-empty tags are collected, so comparing whole maps checks each tag's wording and
    // also that no untagged control has gained one.
    QMap<QString, QString> found;
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* rect = As<fw::RectControl>(w.ControlAt(i));
        if (rect && !rect->HelpTag().isEmpty())
            found.insert(rect->Name(), rect->HelpTag());
    }
    EXPECT_EQ(found, tags);
}

TEST_F(LayoutSettings, ColoursOfTheDesign)
{
    // The status field's red is deep enough for its white text to read.
    const QColor white(255, 255, 255), black(0, 0, 0), red(204, 0, 0);
    frmMain& w = Window();
    // Four controls have a text colour other than black; txtMessage's is checked further down.
    EXPECT_EQ(ControlsWhere(w,
                            [&](const fw::Control* c) {
                                return As<fw::RectControl>(c) && As<fw::RectControl>(c)->TextColor() != black;
                            }),
              (QSet<QString>{"txtMessage", "StaticText16", "StaticText17", "StaticText18"}));
    EXPECT_EQ(w.txtMessage->TextColor(), white);
    EXPECT_EQ(w.txtMessage->BackColor(), red);
    // Only text edits have their background checked; txtMessage's red is the one background among
    // them that is not white.
    EXPECT_EQ(
        ControlsWhere(
            w, [&](const fw::Control* c) { return As<fw::TextEdit>(c) && As<fw::TextEdit>(c)->BackColor() != white; }),
        QSet<QString>{"txtMessage"});
    // The colour swatch on the type panel starts white with a one-pixel black border.
    EXPECT_EQ(w.recTextColor->FillColor(), white);
    EXPECT_EQ(w.recTextColor->BorderColor(), black);
    EXPECT_EQ(w.recTextColor->BorderWidth(), 1);
}

TEST_F(LayoutSettings, ListsAndPopUps)
{
    frmMain& w = Window();
    // The chapter menu starts with one placeholder row, and that row is selected.
    ASSERT_EQ(w.cmb1->ListCount(), 1);
    EXPECT_EQ(w.cmb1->List(0), "List Of Chapters");
    EXPECT_EQ(w.cmb1->ListIndex(), 0);
    // Empty in the design; its Open event fills it with the installed faces.
    QStringList faces;
    for (int i = 0; i < w.cmb2->ListCount(); ++i)
        faces << w.cmb2->List(i);
    EXPECT_EQ(faces, fw::InstalledFontFamilies());

    EXPECT_EQ(w.List2->ColumnCount(), 5);
    // Spaces are stripped before comparing, so "30, 75, ..." and "30,75,..." both match the five
    // widths.
    EXPECT_EQ(w.List2->ColumnWidths().remove(' '), "30,75,200,340,600");
    EXPECT_TRUE(w.List2->HasHeading());
    // The three single-column lists start empty and have no heading row.
    for (const fw::Listbox* list : {w.List1, w.List11, w.List12}) {
        SCOPED_TRACE(list->Name().toStdString());
        EXPECT_EQ(list->ColumnCount(), 1);
        EXPECT_FALSE(list->HasHeading());
        EXPECT_EQ(list->ListCount(), 0);
    }
    // Only the random test's two lists let their rows be dragged out.
    EXPECT_EQ(ControlsWhere(w,
                            [](const fw::Control* c) {
                                const auto* list = As<fw::Listbox>(c);
                                // Dragging is read from the Qt item view behind the list; a list
                                // whose widget is not an item view counts as not draggable.
                                const auto* view = list ? qobject_cast<QAbstractItemView*>(list->Widget()) : nullptr;
                                return view && view->dragEnabled();
                            }),
              (QSet<QString>{"List11", "List12"}));
}

TEST_F(LayoutSettings, IndicatorsStartAtRest)
{
    frmMain& w = Window();
    // The bar starts at 0 on a scale of 0 to 100.
    EXPECT_EQ(w.ProgressBar1->Maximum(), 100);
    EXPECT_EQ(w.ProgressBar1->Value(), 0);
    // The two arrows start facing different ways, 0 and 1.
    EXPECT_EQ(w.PopupArrow1->Facing(), 0);
    EXPECT_EQ(w.PopupArrow2->Facing(), 1);
    EXPECT_FALSE(w.chkSpeak->Value());
    for (const fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
        EXPECT_FALSE(option->Value()) << option->Name().toStdString();
    // Only txtAnswer has a length limit, of one character; the set check treats 0 as "no limit"
    // for every other field.
    EXPECT_EQ(w.txtAnswer->LimitText(), 1);
    EXPECT_EQ(
        ControlsWhere(
            w, [](const fw::Control* c) { return As<fw::TextField>(c) && As<fw::TextField>(c)->LimitText() != 0; }),
        QSet<QString>{"txtAnswer"});
}

TEST_F(LayoutSettings, MoviePlayerSettings)
{
    // The player's settings are plain fields, not getters.
    const fw::MoviePlayer* player = Window().mov1;
    EXPECT_TRUE(player->AutoResize);
    EXPECT_FALSE(player->Border);
    EXPECT_TRUE(player->Speaker);
    EXPECT_TRUE(player->HasStep);
    EXPECT_EQ(player->PlayerType, 0);
    EXPECT_EQ(player->Controller, 2);
    EXPECT_FALSE(player->AutoPlay);
    EXPECT_FALSE(player->Looping);
    EXPECT_FALSE(player->Palindrome);
}

// The question, its options and the notes are borderless styled areas that
// start empty and read-only; the print buffer is a plain bordered area.
TEST_F(LayoutSettings, SpellCheckAreasAndThePrintBuffer)
{
    frmMain& w = Window();
    // Each of these areas has to be backed by a QTextEdit; the assert stops the loop with a traced
    // name if one is not.
    for (const MagicSpellerTA* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes}) {
        SCOPED_TRACE(area->Name().toStdString());
        auto* edit = qobject_cast<QTextEdit*>(area->Widget());
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(area->Text().isEmpty());
        EXPECT_TRUE(area->ReadOnly());
        EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(edit->acceptRichText());
        // The focus ring drawn around focused fields on macOS is switched off for these areas.
        EXPECT_FALSE(edit->testAttribute(Qt::WA_MacShowFocusRect));
    }
    // The print buffer is a text area, not a spell-check area, and it keeps a frame and plain text
    // only.
    auto* buffer = qobject_cast<QTextEdit*>(w.txtPrintBox->Widget());
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(KindWord(w.txtPrintBox), "text area");
    EXPECT_NE(buffer->frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(buffer->acceptRichText());
}

// The bank count field takes Tab as a character (it is read-only, so the key
// goes nowhere); other fields leave Tab to move the focus.
TEST_F(LayoutSettings, OnlyTheBankCountFieldTakesTheTabKey)
{
    frmMain& w = Window();
    // Read-only is cleared first so that a key that is taken as a character can change the text.
    // The returned text then shows what the field did with the Tab: "\t" if it kept it, or empty
    // if it passed it on to move the focus.
    auto typeTab = [](fw::TextField* field) {
        field->SetReadOnly(false);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(field->Widget(), &tab);
        return field->Text();
    };
    EXPECT_EQ(typeTab(w.txtDatabaseCount), "\t");
    EXPECT_EQ(typeTab(w.txtSelectChapter), "");
}

TEST_F(LayoutSettings, DesignTextsOfHiddenFields)
{
    // Each hidden field still shows its own name as its design text.
    const QMap<QString, QString> texts = {
        {"txtIDKey", "txtIDKey"},
        {"txtCloneNum", "txtCloneNum"},
        {"txtKey", "txtKey"},
        {"txtP", "txtP"},
        {"txtE", "txtE"},
        {"txtLastClone", "txtLastClone"},
        {"txtCloneTell", "txtCloneTell"},
    };
    frmMain& w = Window();
    QMap<QString, QString> found;
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* field = As<fw::TextField>(w.ControlAt(i));
        // Only fields hidden by their own setting and holding some text are collected, so visible
        // fields and empty hidden ones never reach the map.
        if (field && !field->Visible() && !field->Text().isEmpty())
            found.insert(field->Name(), field->Text());
    }
    EXPECT_EQ(found, texts);
}

} // namespace
} // namespace testwindow_test
