// The registry exam, the skill sheets and the chapter review editor driven
// with the mouse and keys. Their hub buttons are hidden and nothing shows
// them, so no click or key can reach them: each is pressed the one way the
// program can press a button, and everything after it is the user's input.
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "db/question_columns.h"
#include "framework/controls.h"
#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_review.h"
#include "studyaids/frm_skill.h"
#include "tests/support/user_input.h"

#include <QDir>
#include <QImage>

namespace hub_test {
namespace {

namespace user = test_support::user;

// Shared steps for driving the study-aid windows that the hub opens only through its hidden
// buttons.
class HubStudyAidsTest : public HubTest {
protected:
    // The hub up and active, its hidden button pressed, the window it opens activated.
    template <typename Window>
    Window& OpenThrough(fw::PushButton* frmContents::*button)
    {
        // Each step uses EXPECT rather than ASSERT, so a failure is recorded and the window is
        // still returned; the member pointer picks which hub button to push.
        EXPECT_TRUE(user::Activate(Hub()));
        (Hub().*button)->Push();
        Window& w = fw::Win<Window>();
        EXPECT_TRUE(w.Visible());
        EXPECT_TRUE(user::Activate(w));
        return w;
    }
    int RowOf(const fw::Listbox* list, const QString& text) const
    {
        // indexOf gives −1 when no row matches; the EXPECT records that failure and the −1 is
        // handed back to the caller.
        const int row = static_cast<int>(ListRows(list).indexOf(text));
        EXPECT_GE(row, 0) << "no list row " << text.toStdString();
        return row;
    }
};

TEST_F(HubStudyAidsTest, TheRegistryExamLaunchesTheChapterClickedOnItsStoredQuestions)
{
    FailOnHandlerErrors();
    WriteBank(Bank({{"Anatomy", 2}, {"NR - Trauma", 3}, {"NR - EMS Operations", 2}}));
    // Line holds a chapter's stored score; the 70 set for Trauma appears in txt3 on opening.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '70' WHERE Chapter = 'NR - Trauma'"));
    frmNR& w = OpenThrough<frmNR>(&frmContents::cmdNR);
    EXPECT_EQ(w.txt3->Text(), "70");

    user::ClickRow(w.List1, RowOf(w.List1, "NR - Trauma"));
    EXPECT_EQ(w.txtChapter->Text(), "NR - Trauma");
    // Launch closes the exam window, puts the chapter into the hub's txtK and shows the test
    // window.
    user::Click(w.cmdLaunch);

    EXPECT_FALSE(fw::IsOpen<frmNR>());
    EXPECT_EQ(Hub().txtK->Text(), "NR - Trauma");
    frmMain& test = TestWindow();
    EXPECT_TRUE(test.Visible());
    QStringList stored;
    // The chapter's questions in rowid order, with IdxField(1) reading the one selected column;
    // the test window's copy must match them in that order and show the first.
    for (db::RecordSet r = test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE Chapter = ? ORDER BY rowid",
                                          {QStringLiteral("NR - Trauma")}));
         !r.AtEOF(); r.MoveNext())
        stored << r.IdxField(1).StringValue();
    QStringList loaded;
    for (db::RowsCopy row = test.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
        loaded << row.Field(questions::Question).StringValue();
    EXPECT_EQ(stored.size(), 3);
    EXPECT_EQ(loaded, stored);
    EXPECT_EQ(test.txtQuestion->Text(), stored.front());
}

// High scores another program stored outside 0 to 100 show a dash, and so
// do the average and total resting on them; a click on a row reads them
// again, and nothing is stored.
TEST_F(HubStudyAidsTest, TheRegistryExamShowsStoredScoresAsPercentagesOrADash)
{
    FailOnHandlerErrors();
    const QStringList categories = {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                                    "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations",
                                    "NR - All Categories"};
    QList<std::pair<QString, int>> chapters;
    for (const QString& category : categories)
        chapters.append({category, 1});
    WriteBank(Bank(chapters));
    // 2147483647 is the largest 32-bit int, far above 100. The first check expects the five
    // category values, then "--" for that score, then 80 as the mean (80+90+70+60+100)/5, and "--"
    // for the total resting on it.
    const QStringList stored = {"80", "90", "70", "60", "100", "2147483647"};
    for (int i = 0; i < categories.size(); ++i)
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {stored[i], categories[i]}));
    frmNR& w = OpenThrough<frmNR>(&frmContents::cmdNR);
    const auto shown = [&w] {
        QStringList scores;
        for (const fw::TextField* field : {w.txt1, w.txt2, w.txt3, w.txt4, w.txt5, w.txtScore1, w.txtScore, w.txtTotal})
            scores << field->Text();
        return scores;
    };
    EXPECT_EQ(shown(), QStringList({"80", "90", "70", "60", "100", "--", "80", "--"}));

    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '-5' WHERE Chapter = ?", {categories[1]}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '40' WHERE Chapter = ?", {categories[5]}));
    // The click reads again: −5 shows "--", and so does the mean over it, while the all-categories
    // 40 now shows.
    user::ClickRow(w.List1, RowOf(w.List1, "NR - Trauma"));
    EXPECT_EQ(shown(), QStringList({"80", "--", "70", "60", "100", "40", "--", "--"}));

    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '' WHERE Chapter = ?", {categories[1]}));
    user::ClickRow(w.List1, RowOf(w.List1, "NR - EMS Operations"));
    // A blank score shows blank and fits the mean as zero: (80+0+70+60+100)/5 = 62; the total of
    // 51 fits the mean of 62 and 40.
    EXPECT_EQ(shown(), QStringList({"80", "", "70", "60", "100", "40", "62", "51"}));
    // The clicks store nothing, so EMS Operations still holds 100.
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = 'NR - EMS Operations'"), "100");
}

TEST_F(HubStudyAidsTest, TheSkillSheetClickedIsPrinted)
{
    FailOnHandlerErrors();
    WriteBank(Bank({{"Anatomy", 2}}));
    ASSERT_TRUE(QDir().mkpath(AppPath("Pictures")));
    QImage sheet(80, 100, QImage::Format_RGB32);
    sheet.fill(Qt::darkGreen);
    // PNG data is saved under Pictures/O2.jpg, and the printed picture must come out at this 80 by
    // 100 size.
    ASSERT_TRUE(sheet.save(AppPath("Pictures/O2.jpg"), "PNG"));
    frmSkill& w = OpenThrough<frmSkill>(&frmContents::cmdSkill);
    // Print stays off until a sheet is chosen from the list.
    EXPECT_FALSE(w.cmdPrint->Enabled());

    user::ClickRow(w.List1, RowOf(w.List1, "Oxygen Administration"));
    EXPECT_EQ(w.txtTitle->Text(), "Oxygen Administration");
    ASSERT_TRUE(w.cmdPrint->Enabled());
    user::Click(w.cmdPrint);

    fw::RecordingPrinter& printer = services_->printer;
    ASSERT_EQ(printer.Jobs().size(), 1u);
    const fw::RecordedJob& job = printer.LastJob();
    EXPECT_EQ(job.pages, 1);
    ASSERT_EQ(job.pictures.size(), 1u);
    EXPECT_EQ(job.pictures[0].pictureSize, sheet.size());
}

TEST_F(HubStudyAidsTest, TheChapterReviewEditorStoresANewReviewAndAChangedOne)
{
    FailOnHandlerErrors();
    WriteBank(Bank({{"Anatomy", 2}}).Review("Airway", "Airway text"));
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Recall (Chapter, Time) VALUES ('Trauma', 'Trauma text')"));
    frmReview& w = OpenThrough<frmReview>(&frmContents::cmdReview);
    EXPECT_FALSE(Hub().Visible());

    // New is checked as enabled only after Unlock; each entry is typed after clicking into its
    // box.
    user::Click(w.cmdUnlock);
    ASSERT_TRUE(w.cmdNew->Enabled());
    user::Click(w.cmdNew);
    user::Click(w.txtTerm);
    user::Type("Burns");
    user::Click(w.txtDef);
    user::Type("Cool the burn.");
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);
    EXPECT_EQ(Scalar("SELECT Time FROM Recall WHERE Chapter = 'Burns'"), "Cool the burn.");
    EXPECT_EQ(ListRows(w.List1), QStringList({"Airway", "Trauma", "Burns"}));

    user::ClickRow(w.List1, RowOf(w.List1, "Trauma"));
    EXPECT_EQ(w.txtDef->Text(), "Trauma text");
    user::Click(w.txtDef);
    // Ctrl+End moves the caret to the end, so the typed words are appended to the old text.
    user::Key(Qt::Key_End, Qt::ControlModifier);
    user::Type(" Stop the bleeding.");
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);
    EXPECT_EQ(Scalar("SELECT Time FROM Recall WHERE Chapter = 'Trauma'"), "Trauma text Stop the bleeding.");
    EXPECT_EQ(Scalar("SELECT Time FROM Recall WHERE Chapter = 'Airway'"), "Airway text");
    // Three rows remain: Airway unchanged, Trauma changed, and the new Burns.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Recall"), 3);
}

} // namespace
} // namespace hub_test
