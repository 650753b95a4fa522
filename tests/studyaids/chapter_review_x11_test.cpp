// The chapter review editor with the mouse and keys: Update after the chosen
// review was deleted says that nothing was stored; the title and the
// narrative are stored on one line each; Delete after New removes no review
// the screen no longer shows.
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"
#include "studyaids/frm_review.h"
#include "tests/support/user_input.h"

#include <QClipboard>
#include <QGuiApplication>

namespace hub_test {
namespace {

namespace user = test_support::user;

class ChapterReviewUserTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}}).Review("Airway", "Airway text"));
        for (const auto& [title, text] : {std::pair{"Trauma", "Trauma text"}, std::pair{"Cardiology", "Cardio text"}})
            EXPECT_TRUE(Db().SQLExecute("INSERT INTO Recall (Chapter, Time) VALUES (?, ?)", {title, text}));
    }

    QStringList Stored()
    {
        QStringList rows;
        for (db::RecordSet r = test_support::Rows(Db().SQLSelect("SELECT Chapter, Time FROM Recall")); !r.AtEOF(); r.MoveNext())
            rows << r.Field("Chapter").StringValue() + "|" + r.Field("Time").StringValue();
        return rows;
    }

    // The editor opened by the hub's hidden button, "Trauma" clicked and the
    // editor unlocked.
    void OpenTraumaUnlocked(frmReview*& opened)
    {
        Hub().cmdReview->Push();
        frmReview& w = fw::Win<frmReview>();
        opened = &w;
        ASSERT_TRUE(user::Activate(w));
        user::ClickRow(w.List1, 1);
        ASSERT_EQ(w.txtTerm->Text(), "Trauma");
        user::Click(w.cmdUnlock);
    }
};

TEST_F(ChapterReviewUserTest, UpdateAfterDeletingTheChosenReviewSaysNothingWasStored)
{
    Hub().cmdReview->Push(); // the hub's hidden way in
    frmReview& w = fw::Win<frmReview>();
    ASSERT_TRUE(user::Activate(w));
    user::ClickRow(w.List1, 2);
    ASSERT_EQ(w.txtTerm->Text(), "Cardiology");
    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    const QStringList afterDelete = Stored();
    ASSERT_EQ(afterDelete, (QStringList{"Airway|Airway text", "Trauma|Trauma text"}));
    // The card shows no review that is gone.
    EXPECT_NE(w.txtTerm->Text(), "Cardiology");
    EXPECT_NE(w.txtDef->Text(), "Cardio text");
    EXPECT_NE(w.lblTerm->Text(), "Cardiology");
    EXPECT_NE(w.lblDef->Text(), "Cardio text");

    user::Click(w.txtDef);
    user::Key(Qt::Key_End, Qt::ControlModifier);
    user::Type(" and more");
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);

    ASSERT_EQ(Modal().Shown().size(), 2u);
    EXPECT_EQ(Modal().Shown()[1].text, "Nothing was stored. Please select a review on the list to update.");
    EXPECT_EQ(Stored(), afterDelete);
}

// The title and the narrative are one line each: Return types nothing, and a
// line break pasted (with Ctrl+V, or the window's Paste button into the
// narrative) becomes a blank. Update stores them as shown.
TEST_F(ChapterReviewUserTest, TheTitleAndTheNarrativeAreStoredOnOneLine)
{
    struct Case {
        const char* name;
        MagicSpellerTA* frmReview::*area;
        void (*input)(frmReview& w);
        const char* stored; // the row as "title|narrative"
    };
    const Case cases[] = {
        {"Return in the title", &frmReview::txtTerm,
         [](frmReview&) {
             user::Key(Qt::Key_Return);
             user::Type("Zq");
         },
         "TraumaZq|Trauma text"},
        {"Return in the narrative", &frmReview::txtDef,
         [](frmReview&) {
             user::Key(Qt::Key_Return);
             user::Type("Zq");
         },
         "Trauma|Trauma textZq"},
        {"Ctrl+V into the title", &frmReview::txtTerm,
         [](frmReview&) {
             QGuiApplication::clipboard()->setText("\nZq");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "Trauma Zq|Trauma text"},
        {"the Paste button", &frmReview::txtDef,
         [](frmReview& w) {
             QGuiApplication::clipboard()->setText("\r\nZq\rYy");
             user::Click(w.PushButton1);
         },
         "Trauma|Trauma text Zq Yy"},
    };
    const QString trauma = test_support::Rows(Db().SQLSelect("SELECT ID FROM Recall WHERE Chapter = 'Trauma'")).Field("ID").StringValue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Db().SQLExecute("UPDATE Recall SET Chapter = 'Trauma', Time = 'Trauma text' WHERE ID = ?", {trauma}));
        frmReview* opened = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenTraumaUnlocked(opened));
        frmReview& w = *opened;
        fw::TextArea* area = w.*c.area;
        user::Click(area);
        user::Key(Qt::Key_End, Qt::ControlModifier);
        c.input(w);
        ASSERT_TRUE(w.cmdSave->Enabled());
        user::Click(w.cmdSave);

        EXPECT_EQ(Stored().at(1), c.stored);
        EXPECT_EQ(w.txtTerm->Text() + "|" + w.txtDef->Text(), c.stored) << "shown as stored";
        w.cmdExit->Push();
        fw::registry::FlushClosed();
    }
}

TEST_F(ChapterReviewUserTest, DeleteAfterNewRemovesNoReviewOutOfSight)
{
    frmReview* opened = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenTraumaUnlocked(opened));
    frmReview& w = *opened;
    user::Click(w.cmdNew);
    ASSERT_EQ(w.txtTerm->Text(), "");
    // Locking and unlocking again offers Delete while the blank new review is shown.
    user::Click(w.cmdUnlock);
    user::Click(w.cmdUnlock);
    ASSERT_TRUE(w.cmdDelete->Enabled());
    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    EXPECT_TRUE(Modal().Shown().empty()) << "nothing shown to delete, nothing asked";
    EXPECT_EQ(Stored(), (QStringList{"Airway|Airway text", "Trauma|Trauma text", "Cardiology|Cardio text"}));
}

} // namespace
} // namespace hub_test
