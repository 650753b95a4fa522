// The chapter review editor with the mouse and keys: Update after the chosen
// review was deleted says that nothing was stored, and Delete after New
// removes no review the screen no longer shows.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"
#include "studyaids/frm_review.h"
#include "tests/support/user_input.h"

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
        for (db::RecordSet r = Db().SQLSelect("SELECT Chapter, Time FROM Recall"); !r.AtEOF(); r.MoveNext())
            rows << r.Field("Chapter").StringValue() + "|" + r.Field("Time").StringValue();
        return rows;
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

    user::Click(w.txtDef);
    user::Key(Qt::Key_End, Qt::ControlModifier);
    user::Type(" and more");
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);

    ASSERT_EQ(Modal().Shown().size(), 2u);
    EXPECT_EQ(Modal().Shown()[1].text, "Nothing was stored. Please select a review on the list to update.");
    EXPECT_EQ(Stored(), afterDelete);
}

TEST_F(ChapterReviewUserTest, DeleteAfterNewRemovesNoReviewOutOfSight)
{
    Hub().cmdReview->Push();
    frmReview& w = fw::Win<frmReview>();
    ASSERT_TRUE(user::Activate(w));
    user::ClickRow(w.List1, 1);
    ASSERT_EQ(w.txtTerm->Text(), "Trauma");
    user::Click(w.cmdUnlock);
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
