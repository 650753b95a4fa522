// Every road that stores the question card's answer letter, pressed with a
// letter typed in the answer box: one that names no option is refused and
// nothing of the card is stored; a lower-case one is stored upper-case.
#include "extras_fixture.h"
#include "tests/support/selected_rows.h"

#include "editing/frm_image.h"
#include "editing/frm_teach.h"
#include "framework/windows.h"

#include <QTemporaryDir>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace extras_test {
namespace {

// The exact refusal text. Each test compares the whole list of message texts against a list
// holding only this string.
const QString kNoOption = "Please enter one of the letters A, B, C or D in the answer box.";
const QString kQuestion = "Alpha question 1"; // answered A in the fixture's bank
const QString kNewQuestion = "A new question";

// The columns of a question the card's roads write, as the tests read them back.
const char* const kColumns[] = {"Question", "Answer", "A",     "B",       "C",     "D",
                                "Chapter",  "Memo",   "Teach", "Picture", "Video", "FF"};

using Row = std::map<std::string, std::string>; // printed readably when they differ

// Declared ahead so that Road::take can name the fixture before it is defined.
class LetterRoad;

// One road of the suite. name becomes part of the test name, take types the letter and performs
// the action, and the remaining fields tell the test body which rows and columns to expect
// changed.
struct Road {
    const char* name;
    // Types `letter` in the answer box and takes the road.
    std::function<void(LetterRoad&, frmMain&, const QString& letter)> take;
    // A nullptr column means only Answer is expected to change in question 1.
    const char* column; // besides the letter, the column of question 1 the road changes
    const char* value;  // and its value once stored
    // Where the letter goes.
    enum Stores { kQuestionOne, kNewRow, kCopyInBeta } stores = kQuestionOne;
    // Stored, the test is left.
    bool leaves = false;
};

struct Letter {
    const char* typed;
    const char* stored; // nullptr: refused
};

// The fixture is parameterized by a (Road, Letter) pair. The using-declaration makes Modal public,
// so the free road functions can answer dialogs through t.Modal().
class LetterRoad : public ExtrasTest, public ::testing::WithParamInterface<std::tuple<Road, Letter>> {
public:
    using ExtrasTest::Modal;

    // Opens the Alpha test, then raises MouseDown on lblState and expects it to read "Unlocked".
    // Each case starts from this unlocked card.
    frmMain& OpenUnlocked()
    {
        frmMain& w = OpenTest("Alpha");
        fw::EventArgs click;
        w.lblState->Raise("MouseDown", click);
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        return w;
    }

    // The letter typed over the card's, as a key raises it.
    static void TypeLetter(frmMain& w, const QString& letter)
    {
        // The text is set first, then KeyDown and KeyUp are raised carrying the same letter, so
        // key handlers see what the box holds.
        w.txtAnswer->SetText(letter);
        fw::EventArgs key;
        key.key = letter;
        w.txtAnswer->Raise("KeyDown", key);
        w.txtAnswer->Raise("KeyUp", key);
    }

    // Reads exactly one row through a parameterized WHERE. With zero or several rows it records a
    // non-fatal failure and returns an empty Row, so the later comparison fails instead of reading
    // the wrong row.
    Row Read(const QString& where, const db::Values& values = {})
    {
        Row row;
        db::RecordSet set = test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE " + where, values));
        if (set.RecordCount() != 1) {
            ADD_FAILURE() << set.RecordCount() << " rows where " << where.toStdString();
            return row;
        }
        for (const char* column : kColumns)
            row[column] = set.Field(column).StringValue().toStdString();
        return row;
    }

    // With where "1", every row of Questions is counted. The single COUNT field is read and
    // converted with toInt.
    int Count(const QString& where)
    {
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions WHERE " + where))
            .IdxField(1)
            .StringValue()
            .toInt();
    }

    // A name ending in ".png" gets a 40x30 blue picture; any other name gets a file holding text.
    // Both are placed in the fixture's own temporary directory.
    QString OutsideFile(const QString& name)
    {
        return name.endsWith(".png") ? PutPictureFile(outside_.filePath(name), QSize(40, 30), Qt::blue)
                                     : PutFile(outside_.filePath(name), "movie frames");
    }

private:
    // It lives as long as the fixture, and QTemporaryDir removes it with its files when destroyed.
    QTemporaryDir outside_;
};

// A failed ASSERT here returns only from this function, which is why the test body wraps the call
// in ASSERT_NO_FATAL_FAILURE.
void Save(LetterRoad&, frmMain& w, const QString& letter)
{
    w.cmdNew->Push();
    ASSERT_TRUE(w.AddMode);
    w.txtQuestion->SetText(kNewQuestion);
    w.txtA->SetText("New A");
    w.txtB->SetText("New B");
    w.txtC->SetText("New C");
    w.txtD->SetText("New D");
    LetterRoad::TypeLetter(w, letter);
    w.cmdSave->Push();
}

void Update(LetterRoad&, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdSave2->Push();
}

void UpdateDatabase(LetterRoad&, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdUpdateDatabase->Push();
}

// The copy panel is opened before the letter is typed, then its Answer button is pushed.
void PanelAnswer(LetterRoad&, frmMain& w, const QString& letter)
{
    w.cmdTransfer->Push();
    LetterRoad::TypeLetter(w, letter);
    w.cmdAnswer->Push();
}

// List index 1 must select chapter "Beta", the chapter in which the test body expects the copy.
void PanelAdd(LetterRoad&, frmMain& w, const QString& letter)
{
    w.cmdTransfer->Push();
    w.List1->SetListIndex(1);
    ASSERT_EQ(w.txtSelectChapter->Text(), "Beta");
    LetterRoad::TypeLetter(w, letter);
    w.cmdAdd->Push();
}

// The teach window's text "Taught" is what kRoads expects in the Teach column.
void TeachWindow(LetterRoad&, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdTeach->Push();
    frmTeach& teach = fw::Win<frmTeach>();
    teach.txtTeach->SetText("Taught");
    teach.cmdSave->Push();
}

// The first five characters of the notes are selected before Copy. kRoads expects Teach to read
// "Alpha" afterwards.
void NotesCopy(LetterRoad&, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdNotes->Push();
    w.txtNotes->SetSelStart(0);
    w.txtNotes->SetSelLength(5);
    w.cmdCopy->Push();
}

// The file dialog's answer is queued before Load is pushed. kRoads expects only the file name,
// "photo.png", in Picture.
void LoadPicture(LetterRoad& t, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdImage->Push();
    t.Modal().AnswerFile(t.OutsideFile("photo.png"));
    fw::Win<frmImage>().cmdLoad->Push();
}

void LoadVideo(LetterRoad& t, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    w.cmdImage->Push();
    t.Modal().AnswerFile(t.OutsideFile("clip.avi"));
    fw::Win<frmImage>().cmdLoadVideo->Push();
}

const QString kAskedBeforeLeaving =
    "The question has changes that are not stored yet. Store them before leaving the test?";

// Yes is queued before File > Exit. FlushClosed lets the window close, and the store question must
// have been asked. This is the only road with leaves set.
void YesBeforeLeaving(LetterRoad& t, frmMain& w, const QString& letter)
{
    LetterRoad::TypeLetter(w, letter);
    t.Modal().AnswerYes();
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    fw::registry::FlushClosed();
    EXPECT_TRUE(t.Modal().MessageTexts().contains(kAskedBeforeLeaving));
}

// Unset fields default to kQuestionOne and leaves false.
const Road kRoads[] = {
    {"Save", Save, nullptr, nullptr, Road::kNewRow},
    {"Update", Update, nullptr, nullptr},
    {"UpdateDatabase", UpdateDatabase, nullptr, nullptr},
    {"PanelAnswer", PanelAnswer, nullptr, nullptr},
    {"PanelAdd", PanelAdd, nullptr, nullptr, Road::kCopyInBeta},
    {"TeachWindow", TeachWindow, "Teach", "Taught"},
    {"NotesCopy", NotesCopy, "Teach", "Alpha"},
    {"LoadPicture", LoadPicture, "Picture", "photo.png"},
    {"LoadVideo", LoadVideo, "Video", "clip.avi"},
    {"YesBeforeLeaving", YesBeforeLeaving, nullptr, nullptr, Road::kQuestionOne, /*leaves=*/true},
};

// Lets gtest print a road by its name instead of its bytes.
void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

void PrintTo(const Letter& letter, std::ostream* os)
{
    *os << "'" << letter.typed << "'";
}

// "Q" and "e" name no option and are refused. "c" and "d" are stored upper-case, and "B" is stored
// as typed.
const Letter kLetters[] = {{"Q", nullptr}, {"e", nullptr}, {"c", "C"}, {"d", "D"}, {"B", "B"}};

TEST_P(LetterRoad, StoresALetterThatNamesAnOptionUpperCaseAndRefusesAnyOther)
{
    const auto& [road, letter] = GetParam();
    frmMain& w = OpenUnlocked();
    ASSERT_EQ(w.txtQuestion->Text(), kQuestion);
    const Row before = Read("Question = ?", {kQuestion});
    const int bank = Count("1");
    // Clears messages raised while opening, so only the road's messages are judged.
    Modal().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(road.take(*this, w, letter.typed));

    QStringList told = Modal().MessageTexts();
    // YesBeforeLeaving's question is expected, so it is removed, leaving only refusals.
    told.removeAll(kAskedBeforeLeaving);
    if (!letter.stored) {
        EXPECT_EQ(told, QStringList{kNoOption});
        EXPECT_EQ(Read("Question = ?", {kQuestion}), before) << "nothing of the card stored";
        EXPECT_EQ(Count("1"), bank) << "no new row";
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test stays";
        EXPECT_EQ(w.txtAnswer->Text(), letter.typed) << "the typing kept";
        return;
    }
    EXPECT_EQ(told, QStringList{});
    // For kNewRow, expected stays as before, so question 1 must be untouched. For example,
    // PanelAdd with "c" expects Answer "C" both in question 1 and in a new Beta copy, with one row
    // more.
    Row expected = before;
    if (road.stores == Road::kNewRow) {
        EXPECT_EQ(Count("1"), bank + 1);
        EXPECT_EQ(Read("Question = ?", {kNewQuestion})["Answer"], letter.stored);
    } else {
        expected["Answer"] = letter.stored;
        if (road.column)
            expected[road.column] = road.value;
    }
    if (road.stores == Road::kCopyInBeta) {
        EXPECT_EQ(Count("1"), bank + 1);
        EXPECT_EQ(Read("Question = ? AND Chapter = 'Beta'", {kQuestion})["Answer"], letter.stored);
    }
    // Chapter 'Alpha' keeps the Beta copy out of this read.
    EXPECT_EQ(Read("Question = ? AND Chapter = 'Alpha'", {kQuestion}), expected);
    EXPECT_EQ(fw::IsOpen<frmMain>(), !road.leaves);
    // The shown letter is checked only while the card still shows one of the two questions.
    if (fw::IsOpen<frmMain>() && (w.txtQuestion->Text() == kQuestion || w.txtQuestion->Text() == kNewQuestion)) {
        EXPECT_EQ(w.txtAnswer->Text(), letter.stored) << "the card shows the letter as stored";
    }
}

// Combine yields every road with every letter, 10 by 5, or 50 cases, each named road_typed, such
// as "Save_Q".
INSTANTIATE_TEST_SUITE_P(Roads, LetterRoad,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kLetters)),
                         [](const ::testing::TestParamInfo<std::tuple<Road, Letter>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).typed;
                         });

} // namespace
} // namespace extras_test
