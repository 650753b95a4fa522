// Every text of every window and panel stands out from what is drawn behind
// it, in every skin, on the pictures the build draws, as the pixels drawn
// show it. Each window is shown on the X server at the size it opens at, on
// the sample bank, and each panel opened as a user opens it (clicks, menu
// items); texts that are empty when a window opens are filled as use fills
// them, lists hold rows, some of them chosen, and the hub is seen again
// after a test with its chapter highlighted. The ratio aimed at is 4.5:1,
// or 3:1 for large text; a list's chosen row keeps 3:1 from its other rows,
// ground against ground, so that the user sees at once which row is chosen.
#include "appearance/picture_table.h"
#include "appearance/skin_table.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/sample_data.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "spelling/magic_speller_interface_wnd.h"
#include "spelling/startup.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_read.h"
#include "studyaids/frm_skill.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"
#include "tests/shell/contrast/screen_contrast.h"
#include "tests/support/sandbox_test.h"
#include "tests/support/user_input.h"
#include "testwindow/frm_main.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace user = test_support::user;

const QString kResources = QStringLiteral(ZELTMARK_BUILT_RESOURCES);

class SkinContrastOnScreen : public test_support::SandboxTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        FailOnHandlerErrors();
        // The pictures and the dictionary the build makes, beside the program.
        ASSERT_TRUE(QDir().mkpath(AppPath(QStringLiteral("resources"))));
        for (const appearance::PictureFile& entry : appearance::kPictureFiles) {
            const QString file = QString::fromLatin1(entry.file);
            ASSERT_TRUE(QFile::copy(QDir(kResources).filePath(file), AppPath("resources/" + file))) << entry.file;
        }
        ASSERT_TRUE(QDir().mkpath(AppPath(QStringLiteral("base dictionary"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELTMARK_SHIPPED_SPELLING_VOLUME),
                                AppPath(QStringLiteral("base dictionary/MagicSpeller SCOWL-6 base dict"))));
        MagicSpeller::openDictionaryAtStartUp();
        // The status bar shows the date and time the test window opened.
        Clock().SetLongDate(QStringLiteral("Wednesday, December 16, 2026"));
        Clock().SetLongTime(QStringLiteral("10:42:17 AM"));

        // The sample bank as installed; the chapter tested has a misspelt
        // word in its notes for the Spell Check window and three questions
        // answered wrongly for the hub's list of them.
        InstallSample();
        db::Database db;
        ASSERT_TRUE(db.Connect(Claim()));
        ASSERT_TRUE(db.SQLExecute("UPDATE Settings1 SET skin = ?", {QString::fromLatin1(GetParam())}));
        ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET Memo = ? WHERE Chapter = ?",
                                  {QStringLiteral("The left ventricle has the thickest wal."), Chapter()}));
        ASSERT_TRUE(db.SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE rowid IN (SELECT rowid FROM Questions "
                                  "WHERE Chapter = ? ORDER BY rowid LIMIT 3)",
                                  {Chapter()}));
        // Two saved sessions for the saved-sessions panel's list.
        for (const char* bookmark : {"1", "2"})
            ASSERT_TRUE(db.SQLExecute(
                "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Right, Wrong, Score, "
                "Date, Time, Bookmark, MarkLast) VALUES ('Anatomy question 1', 'B', '1', '1', 'a', 'b', 'c', 'd', "
                "'Anatomy', '1', '3', '1', '75', 'Monday, December 14, 2026', '10:42 AM', ?, '1')",
                {QString::fromLatin1(bookmark)}));
    }

    static QString Chapter() { return QString::fromUtf8(db::sample::GeneralChapters().front().name); }

    // Shows the window on the screen, active, and measures it.
    void Look(fw::Window& window, const QString& name)
    {
        EXPECT_TRUE(user::Activate(window)) << name.toStdString();
        user::Settle(50);
        contrast::Measure(name, window, findings_);
    }

    contrast::Findings findings_;
};

TEST_P(SkinContrastOnScreen, EveryTextDrawnInEveryWindowAndPanelStandsOutFromItsGround)
{
    const QString skin = QString::fromLatin1(GetParam());

    // Every window at the size it opens at.
    frmContents& hub = fw::Win<frmContents>();
    ASSERT_EQ(hub.txtSkin->Text(), skin);
    Look(hub, skin + " hub at opening");
    user::Click(hub.cmbSkin);
    user::Type(skin);
    user::Key(Qt::Key_Return);
    ASSERT_EQ(hub.txtSkin->Text(), skin);
    // A chapter operation pending in the chapter-management panel.
    user::Click(hub.cmdInput);
    ASSERT_EQ(hub.lblSelect->Text(), "Rename");
    Look(hub, skin + " hub when chosen");
    user::Click(hub.cmdCancel);

    Look(fw::Win<frmSkill>(), skin + " skill sheets");
    fw::Win<frmSkill>().Close();
    Look(fw::Win<frmNR>(), skin + " registry exam");
    fw::Win<frmNR>().Close();

    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, Chapter()));
    user::Click(hub.cmdLoadChapter);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& test = fw::Win<frmMain>();
    // The status bar's mark of a question answered in this test.
    test.cmdAnswer2->Push();
    ASSERT_EQ(test.lblX->Text(), "X");
    Look(test, skin + " test window");

    user::Click(test.cmdNotes);
    ASSERT_TRUE(test.grp2->Visible());
    Look(test, skin + " notes and memory panels");
    user::Click(test.cmdNotes);

    user::Click(test.lblFont);
    ASSERT_TRUE(test.canFont->Visible());
    Look(test, skin + " type panel");
    user::Click(test.cmdOk);

    user::Click(test.cmdRecall);
    ASSERT_TRUE(test.CanRecall->Visible());
    ASSERT_GE(test.List2->ListCount(), 1);
    Look(test, skin + " saved-sessions panel");
    user::Click(test.cmdCancel2);

    ASSERT_TRUE(test.ChooseMenu(TestWindowMenu::RandomMultiple));
    user::Settle(50);
    ASSERT_TRUE(test.canChapters->Visible());
    user::DoubleClickRow(test.List11, 0); // one chapter moved to the test's list
    Look(test, skin + " random-test panel");
    user::Click(test.cmdCancel1);

    ASSERT_TRUE(test.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Settle(50);
    user::Click(test.cmdTransfer);
    ASSERT_TRUE(test.grpQuillfin->Visible());
    Look(test, skin + " upgrade module");
    user::ClickRow(test.List1, user::RowOf(test.List1, QString::fromUtf8(db::sample::GeneralChapters()[1].name)));
    ASSERT_EQ(test.List1->ListIndex(), user::RowOf(test.List1, QString::fromUtf8(db::sample::GeneralChapters()[1].name)));
    Look(test, skin + " question-copy panel");
    user::Click(test.cmdCancel);

    bool checked = false;
    user::WhenModal([&](fw::Window& modal) {
        if (auto* dialog = dynamic_cast<MagicSpellerInterfaceWnd*>(&modal)) {
            checked = true;
            Look(*dialog, skin + " Spell Check");
        }
        modal.Close();
    });
    user::Click(test.cmdSpell);
    EXPECT_TRUE(checked) << "the Spell Check window did not come up";

    user::Click(test.cmdBuild);
    ASSERT_TRUE(fw::IsOpen<frmBuild>());
    Look(fw::Win<frmBuild>(), skin + " printing centre");
    fw::Win<frmBuild>().Close();

    ASSERT_TRUE(user::Activate(test));
    user::Click(test.cmdTerms);
    ASSERT_TRUE(fw::IsOpen<frmTerms>());
    Look(fw::Win<frmTerms>(), skin + " terminology library");
    user::Click(fw::Win<frmTerms>().cmdCreate);
    ASSERT_TRUE(fw::IsOpen<frmVocab>());
    Look(fw::Win<frmVocab>(), skin + " vocabulary builder");
    fw::Win<frmVocab>().Close();
    fw::Win<frmTerms>().Close();

    ASSERT_TRUE(user::Activate(test));
    user::Click(test.cmdReview1);
    ASSERT_TRUE(fw::IsOpen<frmRead>());
    Look(fw::Win<frmRead>(), skin + " reading window");
    fw::Win<frmRead>().Close();

    // Back on the hub, which highlights the chapter just tested; one of its
    // wrongly answered questions chosen too.
    ASSERT_TRUE(user::Activate(test));
    user::Click(test.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    ASSERT_EQ(hub.List1->Text(), Chapter());
    ASSERT_GE(hub.List2->ListCount(), 1);
    Look(hub, skin + " hub after a test");
    user::ClickRow(hub.List2, 0);
    ASSERT_EQ(hub.List2->ListIndex(), 0);
    Look(hub, skin + " hub with a wrongly answered question chosen");

    EXPECT_TRUE(findings_.low.empty()) << findings_.Report();
    for (const contrast::Finding* n : {&findings_.nearestText, &findings_.nearestRow}) {
        const std::string line = contrast::Findings::Describe(*n);
        RecordProperty(n->row ? "lowest_list_row" : "lowest_text", line);
        std::printf("lowest %s: %s\n", n->row ? "list row" : "text", line.c_str());
    }
    EXPECT_TRUE(findings_.nearestGrounds.ratio < 99) << "a chosen row was measured against other rows";
    const std::string grounds = contrast::Findings::Describe(findings_.nearestGrounds);
    RecordProperty("nearest_chosen_row", grounds);
    std::printf("nearest chosen row: %s\n", grounds.c_str());
    // The hub's own lists, each with a chosen row among others: the figure
    // of each, where it stands nearest.
    for (const char* list : {"List1", "List2"}) {
        const contrast::Finding* nearest = nullptr;
        for (const contrast::Finding& f : findings_.chosenRows)
            if (f.window.startsWith(skin + " hub") && f.text.startsWith(QString::fromLatin1(list) + " row") &&
                (!nearest || f.ratio < nearest->ratio))
                nearest = &f;
        ASSERT_NE(nearest, nullptr) << "the hub's " << list << " showed no chosen row among others";
        EXPECT_GE(nearest->ratio, 3.0) << contrast::Findings::Describe(*nearest);
        const std::string line = contrast::Findings::Describe(*nearest);
        RecordProperty(std::string("hub_chosen_row_") + list, line);
        std::printf("hub chosen row: %s\n", line.c_str());
    }
}

// A skin chosen in the hub's pop-up while a test window is open, from every
// skin it was opened in to every other: the window wears the chosen skin
// whole, and each of its texts stands out from the new picture behind it.
// The test window stays open beside the hub through "Load Incorrect
// Questions Only", and is measured after each choice with the memory panel
// shown, so that 26 of its 36 skin-coloured captions are on the screen. The
// other ten, of the random-test, saved-sessions and upgrade-module panels,
// take their colour with those 26 in one step; opening each panel after
// every choice would make the test four times as long, so they are
// measured after the last choice, which turns the ink over.
TEST_P(SkinContrastOnScreen, EveryTextOfTheTestWindowStandsOutAfterEverySkinChosenWhileItIsOpen)
{
    const QString opening = QString::fromLatin1(GetParam());
    frmContents& hub = fw::Win<frmContents>();
    ASSERT_EQ(hub.txtSkin->Text(), opening);
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, Chapter()));
    user::Click(hub.cmdMistakes);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& test = fw::Win<frmMain>();
    ASSERT_TRUE(hub.Visible()) << "the hub stays up beside the test window";
    ASSERT_TRUE(user::Activate(test));
    test.cmdAnswer2->Push();
    ASSERT_EQ(test.lblX->Text(), "X");
    user::Click(test.cmdNotes);
    ASSERT_TRUE(test.grp2->Visible());

    // The last choice turns the captions' ink over, black to white or white
    // to black, the way the old colours failed worst (1.02:1 from "Apple" to
    // "Fire", 1.13:1 from "Fire" to "White").
    const bool openedBlack = appearance::FindSkin(opening)->testLabels == appearance::LabelSet::kBlack;
    const QString last = openedBlack ? QStringLiteral("Fire") : QStringLiteral("White");
    QStringList choices;
    for (const appearance::Skin& skin : appearance::Skins())
        if (QString::fromLatin1(skin.name) != opening && QString::fromLatin1(skin.name) != last)
            choices << QString::fromLatin1(skin.name);
    choices << last;
    for (const QString& chosen : choices) {
        ASSERT_TRUE(user::Activate(hub));
        // Arrow keys in the open pop-up: typing a name can lose its start to
        // the type-ahead's pause on a busy machine.
        int row = -1;
        for (int i = 0; i < hub.cmbSkin->ListCount(); ++i)
            if (hub.cmbSkin->List(i) == chosen)
                row = i;
        ASSERT_GE(row, 0) << chosen.toStdString();
        const int from = hub.cmbSkin->ListIndex();
        user::Click(hub.cmbSkin);
        for (int step = 0; step < std::abs(row - from); ++step)
            user::Key(row > from ? Qt::Key_Down : Qt::Key_Up);
        user::Key(Qt::Key_Return);
        ASSERT_EQ(hub.txtSkin->Text(), chosen);
        Look(test, opening + " then " + chosen + " test window");
    }
    user::Click(test.cmdNotes);

    ASSERT_TRUE(test.ChooseMenu(TestWindowMenu::RandomMultiple));
    user::Settle(50);
    ASSERT_TRUE(test.canChapters->Visible());
    Look(test, opening + " then " + last + " random-test panel");
    user::Click(test.cmdCancel1);

    user::Click(test.cmdRecall);
    ASSERT_TRUE(test.CanRecall->Visible());
    Look(test, opening + " then " + last + " saved-sessions panel");
    user::Click(test.cmdCancel2);

    ASSERT_TRUE(test.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Settle(50);
    user::Click(test.cmdTransfer);
    ASSERT_TRUE(test.grpQuillfin->Visible());
    Look(test, opening + " then " + last + " upgrade module");
    user::Click(test.cmdCancel);

    EXPECT_TRUE(findings_.low.empty()) << findings_.Report();
    const std::string line = contrast::Findings::Describe(findings_.nearestText);
    RecordProperty("lowest_text_after_a_change", line);
    std::printf("lowest text with the skin changed: %s\n", line.c_str());
}

std::vector<const char*> SkinNames()
{
    std::vector<const char*> names;
    for (const appearance::Skin& skin : appearance::Skins())
        names.push_back(skin.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EverySkin, SkinContrastOnScreen, ::testing::ValuesIn(SkinNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
