// Every road by which a user writes the question card back, walked with the
// mouse and keys while a saved session is loaded: the session's copy and the
// question it was copied from take what the user changed, and nothing else.
// The copy holds no level (a session is saved without it) and no answered
// mark of the question: neither may reach the question. Nor does the road
// change the copy's answered mark: a saved session changes only when saved.
#include "tests/support/selected_rows.h"
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "editing/frm_teach.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QTemporaryDir>
#include <cctype>
#include <functional>
#include <map>
#include <string>

namespace extras_test {
namespace {

namespace user = test_support::user;

// The columns a card can write, as the tests read them back.
const char* const kCardColumns[] = {"Question", "Answer", "QNUM",  "Call",    "A",  "B",     "C", "D",
                                    "Chapter",  "Memo",   "Teach", "Picture", "FF", "Video", "XX"};

using Row = std::map<std::string, std::string>; // printed readably when they differ

class CardRoads;

struct Road {
    const char* name;
    std::function<void(CardRoads&, frmMain&)> steps;
    const char* column; // the one column the user changed
    const char* value;
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

class CardRoads : public ExtrasTest, public ::testing::WithParamInterface<Road> {
public:
    Row Read(const QString& table, const QString& question)
    {
        Row row;
        // The copy panel's Add puts a copy of the question into another chapter.
        db::RecordSet set =
            test_support::Rows(Db().SQLSelect("SELECT * FROM " + table + " WHERE Question = ? AND Chapter = 'Alpha'", {question}));
        EXPECT_EQ(set.RecordCount(), 1) << table.toStdString();
        for (const char* column : kCardColumns)
            row[column] = set.Field(column).StringValue().toStdString();
        return row;
    }

    // Types at the end of option A's text.
    static void EditOptionA(frmMain& w)
    {
        user::Click(w.txtA);
        user::Key(Qt::Key_End);
        user::Type(" (edited)");
        ASSERT_TRUE(w.cmdSave2->Enabled());
    }

    QString OutsideFile(const QString& name, bool picture)
    {
        if (picture)
            return PutPictureFile(outside_.filePath(name), QSize(40, 30), Qt::blue);
        return PutFile(outside_.filePath(name), "movie frames");
    }

    fw::ScriptedModal& Dialogs() { return Modal(); }

    frmImage& ImageWindow(frmMain& w)
    {
        user::Click(w.cmdImage);
        frmImage& image = fw::Win<frmImage>();
        EXPECT_TRUE(user::Activate(image));
        return image;
    }

private:
    QTemporaryDir outside_;
};

const Road kRoads[] = {
    {"Update",
     [](CardRoads&, frmMain& w) {
         CardRoads::EditOptionA(w);
         user::Click(w.cmdSave2);
     },
     "A", "Alpha question 2 A (edited)"},
    {"Update Database",
     [](CardRoads&, frmMain& w) {
         CardRoads::EditOptionA(w);
         user::Click(w.cmdTransfer);
         ASSERT_TRUE(w.grpQuillfin->Visible());
         user::Click(w.cmdUpdateDatabase);
     },
     "A", "Alpha question 2 A (edited)"},
    {"the teach window's Save",
     [](CardRoads&, frmMain& w) {
         user::Click(w.cmdTeach);
         frmTeach& teach = fw::Win<frmTeach>();
         ASSERT_TRUE(user::Activate(teach));
         user::Click(teach.txtTeach);
         user::Key(Qt::Key_End);
         user::Type(" and here");
         user::Click(teach.cmdSave);
     },
     "Teach", "Taught before and here"},
    {"the notes' Copy",
     [](CardRoads&, frmMain& w) {
         user::Click(w.cmdNotes);
         ASSERT_TRUE(w.cmdCopy->Visible());
         user::Click(w.txtNotes);
         user::Key(Qt::Key_A, Qt::ControlModifier);
         ASSERT_EQ(w.txtNotes->SelText(), "Notes of two");
         user::Click(w.cmdCopy);
     },
     "Teach", "Notes of two"},
    {"Load Image",
     [](CardRoads& t, frmMain& w) {
         const QString chosen = t.OutsideFile("photo.png", true);
         frmImage& image = t.ImageWindow(w);
         t.Dialogs().AnswerFile(chosen);
         user::Click(image.cmdLoad);
     },
     "Picture", "photo.png"},
    {"Load Video",
     [](CardRoads& t, frmMain& w) {
         const QString chosen = t.OutsideFile("clip.avi", false);
         frmImage& image = t.ImageWindow(w);
         t.Dialogs().AnswerFile(chosen);
         user::Click(image.cmdLoadVideo);
     },
     "Video", "clip.avi"},
    {"the copy panel's Add",
     [](CardRoads&, frmMain& w) {
         CardRoads::EditOptionA(w);
         user::Click(w.cmdTransfer);
         user::ClickRow(w.List1, 1);
         ASSERT_EQ(w.txtSelectChapter->Text(), "Beta");
         user::Click(w.cmdAdd);
     },
     "A", "Alpha question 2 A (edited)"},
    {"the copy panel's Answer",
     [](CardRoads&, frmMain& w) {
         CardRoads::EditOptionA(w);
         user::Click(w.cmdTransfer);
         user::Click(w.cmdAnswer);
     },
     "A", "Alpha question 2 A (edited)"},
};

TEST_P(CardRoads, ASessionsCardWritesOnlyWhatTheUserChanged)
{
    const Road& road = GetParam();
    const QString question = "Alpha question 2";
    SetColumn(question, "FF", "2");
    SetColumn(question, "Memo", "Notes of two");
    SetColumn(question, "Teach", "Taught before");
    SetColumn(question, "Picture", "before.png");

    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), question);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList({"Cloning Operation Completed"}));
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    user::ClickRow(w.List2, 0);
    Modal().AnswerYes();
    user::Click(w.cmdLoad);
    ASSERT_EQ(w.txtQuestion->Text(), question);
    ASSERT_EQ(w.txtLevel->Text(), "") << "a saved session keeps no level";

    // Answered in the loaded session: the card shows it counted ("X"), which
    // no road writes into the copy.
    ASSERT_EQ(Column(question, "Answer"), "B");
    user::Click(w.optB);
    user::Click(w.cmdAnswer2);
    ASSERT_EQ(w.lblX->Text(), "X");

    const int loaded = w.LoadedCount();
    const Row questionBefore = Read("Questions", question);
    const Row copyBefore = Read("Clone", question);
    user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    road.steps(*this, w);

    Row questionExpected = questionBefore;
    questionExpected[road.column] = road.value;
    EXPECT_EQ(Read("Questions", question), questionExpected);
    EXPECT_EQ(Column(question, "FF"), "2") << "level filters still find it";
    const Row copy = Read("Clone", question);
    EXPECT_EQ(copy.at(road.column), road.value) << "the session's copy takes the change too";
    EXPECT_EQ(copy.at("FF"), "");
    for (const char* column : kCardColumns) {
        // The answered mark too: the session keeps the one its save wrote.
        if (QLatin1String(column) != QLatin1String(road.column)) {
            EXPECT_EQ(copy.at(column), copyBefore.at(column)) << column;
        }
    }
    if (w.txtQuestion->Text() == question) {
        EXPECT_EQ(w.LoadedCount(), loaded) << "the saved session's copies stay the questions";
        EXPECT_EQ(w.txtLevel->Text(), "") << "the card shows the session's copy as stored: it keeps no level";
    }
    // A copy added to another chapter takes the question's level from the
    // bank: the copy the session holds has none.
    if (QLatin1String(road.name) == QLatin1String("the copy panel's Add")) {
        db::RecordSet added =
            test_support::Rows(Db().SQLSelect("SELECT FF FROM Questions WHERE Question = ? AND Chapter = 'Beta'", {question}));
        ASSERT_EQ(added.RecordCount(), 1);
        EXPECT_EQ(added.Field("FF").StringValue(), "2") << "level filters find the copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, CardRoads, ::testing::ValuesIn(kRoads), [](const ::testing::TestParamInfo<Road>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

} // namespace
} // namespace extras_test
