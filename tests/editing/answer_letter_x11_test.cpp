// The answer letter typed on the question card, with the mouse and keys on a
// real X server. Save, and every road that writes the card back, store only
// a letter A to D, typed in either case and stored upper-case: any other is
// refused in a box that names the answer box, nothing of the card is stored
// and the card keeps what was typed. A row an older bank holds with another
// letter is shown and judged as it always was, and takes the edits that leave
// its letter alone; one it holds in lower case is shown, judged and read
// aloud as its upper-case letter, and stays in the file as it is.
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
#include <ostream>
#include <string>
#include <vector>

namespace extras_test {
namespace {

namespace user = test_support::user;

const QString kNoOption = "Please enter one of the letters A, B, C or D in the answer box.";
const QString kBlank = "Please enter a letter answer in the answer box.";

// The columns of a question the card writes, as the tests read them back.
const char* const kCardColumns[] = {"Question", "Answer", "A", "B", "C", "D", "Chapter", "Memo", "Teach", "Picture", "FF"};

using Row = std::map<std::string, std::string>; // printed readably when they differ

class AnswerLetter : public ExtrasTest {
public:
    using ExtrasTest::Modal;

    Row Read(const QString& question)
    {
        Row row;
        db::RecordSet set = test_support::Rows(
            Db().SQLSelect("SELECT * FROM Questions WHERE Question = ? AND Chapter = 'Alpha'", {question}));
        EXPECT_EQ(set.RecordCount(), 1) << question.toStdString();
        for (const char* column : kCardColumns)
            row[column] = set.Field(column).StringValue().toStdString();
        return row;
    }

    int Count(const QString& where)
    {
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions WHERE " + where))
            .IdxField(1)
            .StringValue()
            .toInt();
    }

    static void Unlock(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }

    // The answer box's letter taken out and the keys typed in its place.
    static void TypeLetter(frmMain& w, const QString& keys)
    {
        user::Click(w.txtAnswer);
        user::Key(Qt::Key_End);
        user::Key(Qt::Key_Backspace);
        user::Type(keys);
        ASSERT_EQ(w.txtAnswer->Text(), keys);
    }

    static void ClickOption(frmMain& w, char letter)
    {
        fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
        user::Click(options[std::toupper(static_cast<unsigned char>(letter)) - 'A']);
    }

    QString OutsidePicture()
    {
        return PutPictureFile(outside_.filePath("photo.png"), QSize(40, 30), Qt::blue);
    }

private:
    QTemporaryDir outside_;
};

// ---- Save of a new question ----------------------------------------------

struct NewLetter {
    const char* typed; // the keys typed in the answer box
    QString told;      // the box refusing it; empty when stored
};

void PrintTo(const NewLetter& letter, std::ostream* os)
{
    *os << "'" << letter.typed << "'";
}

class NewQuestionLetter : public AnswerLetter, public ::testing::WithParamInterface<NewLetter> {};

TEST_P(NewQuestionLetter, IsStoredOnlyWhenItNamesAnOption)
{
    const NewLetter& letter = GetParam();
    const QString question = "A new question";
    frmMain& w = LoadChapterByHand("Alpha");
    Unlock(w);
    user::Click(w.cmdNew);
    ASSERT_TRUE(w.AddMode);
    fw::TextEdit* options[] = {w.txtA, w.txtB, w.txtC, w.txtD};
    for (int i = 0; i < 4; ++i) {
        user::Click(options[i]);
        user::Type(QString("Option ") + QChar('A' + i));
    }
    user::Click(w.txtQuestion);
    user::Type(question);
    user::Click(w.txtAnswer);
    user::Type(letter.typed);
    const int bank = Count("1");
    Modal().ClearRecord();
    user::Click(w.cmdSave);

    if (!letter.told.isEmpty()) {
        EXPECT_EQ(Modal().MessageTexts(), QStringList{letter.told});
        EXPECT_EQ(Count("1"), bank) << "nothing stored";
        EXPECT_TRUE(w.AddMode);
        EXPECT_EQ(w.lblState->Text(), "New");
        EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled()) << "Save offered again";
        EXPECT_EQ(w.txtQuestion->Text(), question) << "the typing kept";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(options[i]->Text(), QString("Option ") + QChar('A' + i));
        EXPECT_EQ(w.txtAnswer->Text(), letter.typed);
        EXPECT_TRUE(user::HasFocus(w.txtAnswer)) << "the caret where the letter goes";
        return;
    }
    EXPECT_EQ(Modal().MessageTexts(), QStringList{});
    EXPECT_EQ(Count("1"), bank + 1);
    const QString stored = QString(letter.typed).toUpper();
    EXPECT_EQ(Column(question, "Answer"), stored) << "stored upper-case";
    EXPECT_FALSE(w.AddMode);
    ASSERT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(w.txtAnswer->Text(), stored) << "shown as stored";
    // Its option is the right one.
    ClickOption(w, letter.typed[0]);
    EXPECT_EQ(w.txtSA->Text(), "Correct");
}

INSTANTIATE_TEST_SUITE_P(Letters, NewQuestionLetter,
                         ::testing::Values(NewLetter{"S", kNoOption}, NewLetter{"s", kNoOption},
                                           NewLetter{"E", kNoOption}, NewLetter{"1", kNoOption},
                                           NewLetter{"", kBlank}, NewLetter{" ", kBlank}, NewLetter{"a", {}},
                                           NewLetter{"D", {}}, NewLetter{"c", {}}),
                         [](const ::testing::TestParamInfo<NewLetter>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             for (const char c : std::string(info.param.typed))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "blank";
                             return name;
                         });

// ---- The roads that write the card back ------------------------------------

struct WriteBack {
    const char* name;
    const char* held;  // question 1's letter in the bank beforehand
    const char* typed; // typed over it in the answer box (stored upper-case); nullptr: left alone
    std::function<void(AnswerLetter&, frmMain&)> road;
    const char* column; // the column the road itself changes
    const char* value;  // and its value once stored
    QString told;       // the box refusing the write; empty when stored
};

void PrintTo(const WriteBack& road, std::ostream* os)
{
    *os << road.name;
}

class CardWriteBack : public AnswerLetter, public ::testing::WithParamInterface<WriteBack> {};

void EditOptionA(frmMain& w)
{
    user::Click(w.txtA);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
}

void Update(AnswerLetter&, frmMain& w)
{
    EditOptionA(w);
    user::Click(w.cmdSave2);
}

void UpdateDatabase(AnswerLetter&, frmMain& w)
{
    EditOptionA(w);
    user::Click(w.cmdTransfer);
    ASSERT_TRUE(w.grpQuillfin->Visible());
    user::Click(w.cmdUpdateDatabase);
}

void UpdateNotes(AnswerLetter&, frmMain& w)
{
    user::Click(w.cmdNotes);
    user::Click(w.txtNotes);
    user::Key(Qt::Key_End, Qt::ControlModifier);
    user::Type(" and more");
    user::Click(w.cmdSave2);
}

void CopyNotes(AnswerLetter&, frmMain& w)
{
    user::Click(w.cmdNotes);
    ASSERT_TRUE(w.cmdCopy->Visible());
    user::Click(w.txtNotes);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Click(w.cmdCopy);
}

void TeachWindowSave(AnswerLetter&, frmMain& w)
{
    user::Click(w.cmdTeach);
    frmTeach& teach = fw::Win<frmTeach>();
    ASSERT_TRUE(user::Activate(teach));
    user::Click(teach.txtTeach);
    user::Type("Taught");
    user::Click(teach.cmdSave);
}

void LoadImage(AnswerLetter& t, frmMain& w)
{
    const QString chosen = t.OutsidePicture();
    user::Click(w.cmdImage);
    frmImage& image = fw::Win<frmImage>();
    ASSERT_TRUE(user::Activate(image));
    t.Modal().AnswerFile(chosen);
    user::Click(image.cmdLoad);
}

void PanelAdd(AnswerLetter&, frmMain& w)
{
    user::Click(w.cmdTransfer);
    user::ClickRow(w.List1, 1);
    ASSERT_EQ(w.txtSelectChapter->Text(), "Beta");
    user::Click(w.cmdAdd);
}

void PanelAnswer(AnswerLetter&, frmMain& w)
{
    EditOptionA(w);
    user::Click(w.cmdTransfer);
    user::Click(w.cmdAnswer);
}

const QString kAskedBeforeLeaving =
    "The question has changes that are not stored yet. Store them before leaving the test?";

// Yes to storing the typing before File > Exit leaves the test.
void YesBeforeLeaving(AnswerLetter& t, frmMain& w)
{
    EditOptionA(w);
    t.Modal().AnswerYes();
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    fw::registry::FlushClosed();
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test stays while its typing is not stored";
}

// The same with a letter that names an option: stored, and the test left.
void YesBeforeLeavingStored(AnswerLetter& t, frmMain& w)
{
    EditOptionA(w);
    t.Modal().AnswerYes();
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    fw::registry::FlushClosed();
    ASSERT_TRUE(t.Modal().MessageTexts().contains(kAskedBeforeLeaving));
    ASSERT_FALSE(fw::IsOpen<frmMain>()) << "stored, the test is left";
}

const char* const kEdited = "Alpha question 1 A (edited)";

const WriteBack kRoads[] = {
    {"Update of Q over A", "A", "Q", Update, "A", kEdited, kNoOption},
    {"Update of a blank over A", "A", "", Update, "A", kEdited, kBlank},
    {"Update of b over A", "A", "b", Update, "A", kEdited, {}},
    {"Update Database of Q", "A", "Q", UpdateDatabase, "A", kEdited, kNoOption},
    {"Update Database of c", "A", "c", UpdateDatabase, "A", kEdited, {}},
    {"the notes' Copy with c", "A", "c", CopyNotes, "Teach", "Notes of one", {}},
    {"the teach window's Save with d", "A", "d", TeachWindowSave, "Teach", "Taught", {}},
    {"Load Image with b", "A", "b", LoadImage, "Picture", "photo.png", {}},
    {"the copy panel's Answer with c", "A", "c", PanelAnswer, "A", kEdited, {}},
    {"Yes to storing before leaving, with d", "A", "d", YesBeforeLeavingStored, "A", kEdited, {}},
    {"the notes' Copy with Q", "A", "Q", CopyNotes, "Teach", "Notes of one", kNoOption},
    {"the teach window's Save with Q", "A", "Q", TeachWindowSave, "Teach", "Taught", kNoOption},
    {"Load Image with Q", "A", "Q", LoadImage, "Picture", "photo.png", kNoOption},
    {"the copy panel's Add with Q", "A", "Q", PanelAdd, "Answer", "Q", kNoOption},
    {"the copy panel's Answer with Q", "A", "Q", PanelAnswer, "A", kEdited, kNoOption},
    {"Yes to storing before leaving, with Q", "A", "Q", YesBeforeLeaving, "A", kEdited, kNoOption},
    // A row an older bank holds with "S".
    {"Update of the notes on S", "S", nullptr, UpdateNotes, "Memo", "Notes of one and more", {}},
    {"the notes' Copy on S", "S", nullptr, CopyNotes, "Teach", "Notes of one", {}},
    {"the teach window's Save on S", "S", nullptr, TeachWindowSave, "Teach", "Taught", {}},
    {"Load Image on S", "S", nullptr, LoadImage, "Picture", "photo.png", {}},
    {"Update of s over S", "S", "s", Update, "A", kEdited, kNoOption},
    {"Update of C over S", "S", "C", Update, "A", kEdited, {}},
    // A copy is a new question: it takes a letter as Save's does.
    {"the copy panel's Add on S", "S", nullptr, PanelAdd, "Answer", "S", kNoOption},
    {"the copy panel's Add of d over S", "S", "d", PanelAdd, "Answer", "D", {}},
    // A row an older bank holds with a lower-case letter keeps it while the letter is left alone.
    {"Update of the notes on c", "c", nullptr, UpdateNotes, "Memo", "Notes of one and more", {}},
    {"Load Image on c", "c", nullptr, LoadImage, "Picture", "photo.png", {}},
    {"Update of a over c", "c", "a", Update, "A", kEdited, {}},
};

TEST_P(CardWriteBack, StoresOnlyALetterThatNamesAnOption)
{
    const WriteBack& road = GetParam();
    const QString question = "Alpha question 1";
    SetColumn(question, "Answer", road.held);
    SetColumn(question, "Memo", "Notes of one");
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), question);
    Unlock(w);
    ASSERT_EQ(w.txtAnswer->Text(), QString(road.held).toUpper()) << "the row's letter shown upper-case";
    if (road.typed) {
        ASSERT_NO_FATAL_FAILURE(TypeLetter(w, road.typed));
    }
    const QString letter = road.typed ? road.typed : QString(road.held).toUpper();
    const Row before = Read(question);
    Modal().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(road.road(*this, w));
    if (fw::IsOpen<frmMain>()) {
        ASSERT_TRUE(user::Activate(w));
    }

    const bool copied = QLatin1String(road.column) == QLatin1String("Answer");
    const QString copies = "Chapter = 'Beta' AND Question = 'Alpha question 1'";
    QStringList told = Modal().MessageTexts();
    told.removeAll(kAskedBeforeLeaving);
    if (!road.told.isEmpty()) {
        EXPECT_EQ(told, QStringList{road.told});
        EXPECT_EQ(Read(question), before) << "nothing of the card stored";
        EXPECT_EQ(Count(copies), 0) << "no copy";
        EXPECT_EQ(w.txtQuestion->Text(), question);
        EXPECT_EQ(w.txtAnswer->Text(), letter) << "the typing kept";
        if (QLatin1String(road.value) == QLatin1String(kEdited)) {
            EXPECT_EQ(w.txtA->Text(), kEdited);
        }
        EXPECT_TRUE(w.cmdSave2->Enabled()) << "Update offered again";
        return;
    }
    EXPECT_EQ(told, QStringList{});
    Row expected = before;
    // A typed letter is stored upper-case; one left alone as the bank held it.
    expected["Answer"] = road.typed ? QString(road.typed).toUpper().toStdString() : road.held;
    if (!copied)
        expected[road.column] = road.value;
    EXPECT_EQ(Read(question), expected);
    if (copied) {
        EXPECT_EQ(Count(copies), 1);
        EXPECT_EQ(Count(copies + " AND Answer = '" + QString(road.value) + "'"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, CardWriteBack, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<WriteBack>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// ---- A row an older bank holds with another letter ------------------------

struct OldRow {
    const char* held;
    char pick;
    const char* verdict;
};

void PrintTo(const OldRow& row, std::ostream* os)
{
    *os << "'" << row.held << "', " << row.pick;
}

class OldRowLetter : public AnswerLetter, public ::testing::WithParamInterface<OldRow> {};

TEST_P(OldRowLetter, IsShownAndJudgedAsStored)
{
    const OldRow& row = GetParam();
    SetSetting("state", "Use Answer Button");
    SetColumn("Alpha question 1", "Answer", row.held);
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    Modal().ClearRecord();
    ClickOption(w, row.pick);
    EXPECT_EQ(w.txtSA->Text(), row.verdict);
    user::Click(w.cmdAnswer2);
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), row.verdict);
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_EQ(w.txtAnswer->Text(), QString(row.held).toUpper()) << "the letter upper-case";
    EXPECT_EQ(Modal().MessageTexts(), QStringList{});
    EXPECT_EQ(Column("Alpha question 1", "Answer"), row.held) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(Rows, OldRowLetter,
                         ::testing::Values(OldRow{"S", 'A', "Incorrect"}, OldRow{"S", 'D', "Incorrect"},
                                           OldRow{"c", 'C', "Correct"}, OldRow{"c", 'A', "Incorrect"}));

// ---- Read aloud with "Show Only Correct Answer" ----------------------------

struct ReadRow {
    const char* held;                 // question 1's letter in the bank as the program opens it
    const char* optionD;              // question 1's option D
    const char* shown;                // the option areas in sight, "-" for a hidden one
    std::vector<const char*> options; // the sentences read after the question
};

void PrintTo(const ReadRow& row, std::ostream* os)
{
    *os << "'" << row.held << "', D: " << row.optionD;
}

class ReadOnlyCorrect : public AnswerLetter, public ::testing::WithParamInterface<ReadRow> {};

TEST_P(ReadOnlyCorrect, ReadsTheOptionTheLetterNamesInEitherCase)
{
    const ReadRow& row = GetParam();
    SetSetting("state", "Show Only Correct Answer");
    SetColumn("Alpha question 1", "Answer", row.held);
    SetColumn("Alpha question 1", "D", row.optionD);
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    QString shown;
    for (const fw::RectControl* area : {w.txtA, w.txtB, w.txtC, w.txtD})
        shown += area->Visible() ? area->Name().right(1) : QString("-");
    EXPECT_EQ(shown, row.shown);

    Speech().Clear();
    user::Click(w.cmdRead);
    std::vector<fw::Utterance> expected{{"Alpha question 1", false}};
    for (const char* option : row.options)
        expected.push_back({option, false});
    EXPECT_EQ(Speech().Calls(), expected);
    EXPECT_EQ(Column("Alpha question 1", "Answer"), row.held) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadOnlyCorrect,
    ::testing::Values(ReadRow{"c", "Alpha question 1 D", "--C-", {"Alpha question 1 C."}},
                      ReadRow{"C", "Alpha question 1 D", "--C-", {"Alpha question 1 C."}},
                      ReadRow{"a", "Alpha question 1 D", "A---", {"Alpha question 1 A."}},
                      ReadRow{"d",
                              "All the above.",
                              "ABCD",
                              {"Alpha question 1 A.", "Alpha question 1 B.", "Alpha question 1 C.", "All the above.."}},
                      ReadRow{"S", "Alpha question 1 D", "ABCD", {}}),
    [](const ::testing::TestParamInfo<ReadRow>& info) { return std::to_string(info.index) + "_" + info.param.held; });

} // namespace
} // namespace extras_test
