// A saved session's copy is named by its own row, never by its place in the
// loaded set, and a stored place is found again by its key. Earth Science's
// question 1 answered wrongly, the session saved (CL) and the program left;
// the session's copies as this version saves them, as an earlier version
// saved them (no key), changed by another tool, or holding question 2 twice;
// loaded, then question 1's copy deleted, question 2's answered and a copy
// of it edited twice, the session saved again, a drill, a search, Exit,
// Resume and both sessions loaded again: the counts, the answered mark, the
// kept keys, the key left at, the card's copy, the sessions' own columns and
// the bank's rows read back after each. A saved session changes only when
// it is saved or a copy of it deleted: an Update in it marks no copy
// answered. And the place a saved session opens on and Resume comes back
// to: the copy saved at, whatever repeats its number, and the stored number
// where the stored key names no question of the set. Driven with real clicks
// and keys.
#include "saved_session_roads.h"
#include "tests/support/database_files.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

class CopiesByRow : public SavedSessionRoads {
public:
    // What only a save writes of a saved session, copy by copy: the key, the
    // answered mark, the counts, the place saved at.
    QStringList Stamps(const QString& bookmark)
    {
        return Rows("SELECT Clone || '|' || XX || '|' || \"Right\" || '|' || Wrong || '|' || Score || '|' || "
                    "Answered || '|' || MarkLast || '|' || LastKey FROM Clone WHERE Bookmark = ? ORDER BY rowid",
                    {bookmark});
    }

    // The field clicked, the text typed at its end, Update: no message.
    void EditAndUpdate(frmMain& w, fw::TextEdit* field, const QString& text)
    {
        user::Click(field);
        user::Key(Qt::Key_End);
        user::Type(text);
        Modal().ClearRecord();
        user::Click(w.cmdSave2);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{});
    }

    // Option D of Earth Science's questions 1 to 3 as the bank holds them, by key.
    QStringList OptionsD()
    {
        QStringList read;
        for (const QString& key : std::as_const(keys))
            read.append(Rows("SELECT D FROM Questions WHERE ID = ?", {key}).value(0));
        return read;
    }

    // On the hub: Earth Science's row, Copy, "Geology" typed, Yes to each
    // question: a chapter whose questions repeat Earth Science's numbers.
    void CopyEarthScienceToGeology()
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "Earth Science"));
        user::Click(hub.cmdCopy);
        ASSERT_TRUE(user::HasFocus(hub.txtRename));
        user::Type("Geology");
        Modal().ClearRecord();
        for (int i = 0; i < 3; ++i)
            Modal().AnswerYes();
        user::Click(hub.cmdRename);
        ASSERT_EQ(Modal().PendingAnswers(), 0);
        ASSERT_EQ(Column("Earth Science question 3", "Call"),
                  Rows("SELECT Call FROM Questions WHERE Chapter = 'Geology' AND Question = ?", {Question(3)}).value(0));
    }
};

// The session saved, then its copies as they reach this version.
struct SessionKind {
    const char* name;
    std::function<void(CopiesByRow&)> afterSave;
    // Question 1's copy names its question; else it names none, and question
    // 1 counts again when the drill brings it from the bank.
    bool firstNamesItsQuestion;
    // Another tool added a second copy of question 2 at the end, which is the
    // copy edited.
    bool twice = false;
    // It keeps the record of what its test counted (question 1), which its
    // copy's deletion takes nothing from; else it is named at each load.
    bool recorded = true;
};

void PrintTo(const SessionKind& kind, std::ostream* os)
{
    *os << kind.name;
}

void EmptyKeys(CopiesByRow& t)
{
    ASSERT_NO_FATAL_FAILURE(t.MakeEarlier("1"));
}

void FirstCopyKey(CopiesByRow& t, const QString& key)
{
    ASSERT_TRUE(t.Db().SQLExecute(
        "UPDATE Clone SET Clone = ? WHERE rowid = (SELECT MIN(rowid) FROM Clone WHERE Bookmark = '1')", {key}));
}

// Another tool's session: question 2's copy once more, after the others.
void QuestionTwoTwice(CopiesByRow& t)
{
    ASSERT_TRUE(t.Db().SQLExecute("INSERT INTO Clone SELECT * FROM Clone WHERE rowid = (SELECT rowid FROM Clone "
                                  "WHERE Bookmark = '1' ORDER BY rowid LIMIT 1 OFFSET 1)"));
}

const SessionKind kKinds[] = {
    {"saved with keys", [](CopiesByRow&) {}, true},
    {"saved without keys by an earlier version", EmptyKeys, true, false, false},
    {"one key made other text by another tool", [](CopiesByRow& t) { FirstCopyKey(t, "abc"); }, true},
    // One text differs: its chapter's question at its number.
    {"without keys, question 1 edited since",
     [](CopiesByRow& t) {
         EmptyKeys(t);
         t.SetColumn(CopiesByRow::Question(1), "A", "Earth Science question 1 A, edited");
     },
     true, false, false},
    {"question 2 held twice", QuestionTwoTwice, true, true},
};

class CopiesNamedByTheirRow : public CopiesByRow, public testing::WithParamInterface<SessionKind> {};

TEST_P(CopiesNamedByTheirRow, ThroughDeleteUpdateSaveDrillSearchExitAndResume)
{
    const SessionKind& kind = GetParam();
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        ASSERT_EQ(Counts(w), "0/1/1");
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    ASSERT_EQ(Copies("1"), QStringList({keys[0] + "|X|" + keys[0], keys[1] + "||" + keys[0], keys[2] + "||" + keys[0]}));
    kind.afterSave(*this);
    const QStringList optionsD = OptionsD();
    // Session 1 as saved, less question 1's copy, which is deleted below.
    const QStringList stamps = Stamps("1").mid(1);
    QStringList copiesLeft{Question(2), Question(3)};
    if (kind.twice)
        copiesLeft.append(Question(2));

    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    EXPECT_EQ(w.txtQuestion->Text(), Question(1)) << "on the copy saved at";
    EXPECT_EQ(Counts(w), "0/1/1");
    EXPECT_EQ(w.lblX->Text(), "X");

    // Question 1's copy deleted: every later copy moves up one place and
    // keeps its own name.
    ASSERT_NO_FATAL_FAILURE(Unlock(w));
    user::Click(w.cmdFirst);
    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    ASSERT_EQ(w.txtQuestion->Text(), Question(2));
    EXPECT_EQ(w.LoadedCount(), copiesLeft.size());
    EXPECT_EQ(Rows("SELECT Question FROM Clone WHERE Bookmark = '1' ORDER BY rowid"), copiesLeft);
    EXPECT_EQ(Stamps("1"), stamps);
    EXPECT_EQ(w.lblX->Text(), "") << "never answered";
    Answer(w);
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(Counts(w), "1/1/2");
    EXPECT_EQ(w.lblX->Text(), "X");

    // Option D of a copy of question 2 edited twice, each stored by Update:
    // the card stays on that copy, which takes both edits, as question 2 does;
    // no other copy or question takes either, and no copy is marked answered.
    const int editAt = kind.twice ? 3 : 1;
    if (kind.twice) {
        user::Click(w.cmdLast);
        ASSERT_EQ(w.txtQuestion->Text(), Question(2));
        EXPECT_EQ(w.lblX->Text(), "X") << "question 2 counted once";
    }
    QStringList editedD = optionsD;
    QStringList copiesD{optionsD[1], optionsD[2]};
    if (kind.twice)
        copiesD.append(optionsD[1]);
    for (const QString& edit : {QStringLiteral(" (edited)"), QStringLiteral(" (again)")}) {
        EditAndUpdate(w, w.txtD, edit);
        editedD[1] += edit;
        copiesD[editAt - 1] += edit;
        EXPECT_EQ(w.CardPosition(), editAt) << "on the copy edited";
        EXPECT_EQ(w.txtD->Text(), editedD[1]);
        EXPECT_EQ(OptionsD(), editedD);
        EXPECT_EQ(Rows("SELECT D FROM Clone WHERE Bookmark = '1' ORDER BY rowid"), copiesD);
        EXPECT_EQ(Stamps("1"), stamps) << "changed only when saved";
        EXPECT_EQ(w.txtQuestion->Text(), Question(2));
        EXPECT_EQ(w.lblX->Text(), "X");
        EXPECT_EQ(Counts(w), "1/1/2");
    }

    // Saved again on that copy: each copy under its own question's key.
    Save(w);
    QStringList savedAgain{keys[1] + "|X|" + keys[1], keys[2] + "||" + keys[1]};
    if (kind.twice)
        savedAgain.append(keys[1] + "|X|" + keys[1]);
    EXPECT_EQ(Copies("2"), savedAgain);

    // The chapter's wrong answers: question 1, counted once in the session
    // when its copy named it.
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.LoadedCount(), 1);
    ASSERT_EQ(w.txtQuestion->Text(), Question(1));
    EXPECT_EQ(w.lblX->Text(), kind.firstNamesItsQuestion ? "X" : "");
    Answer(w);
    const QString drilled = kind.firstNamesItsQuestion ? "1/1/2" : "2/1/3";
    EXPECT_EQ(Counts(w), drilled);

    // A search for question 3, never answered.
    Search(w, Question(3));
    ASSERT_EQ(w.LoadedCount(), 1);
    ASSERT_EQ(w.txtQuestion->Text(), Question(3));
    EXPECT_EQ(w.lblX->Text(), "");
    Answer(w);
    const QString searched = kind.firstNamesItsQuestion ? "2/1/3" : "3/1/4";
    EXPECT_EQ(Counts(w), searched);

    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science " + searched);
    EXPECT_EQ(Setting("Call"), keys[2]) << "the key of the question left at";
    QStringList kept = keys;
    kept.sort();
    EXPECT_EQ(KeptKeys(), kept);

    // Resumed on question 3, which counts no more; every question answered.
    frmMain& resumed = Resume();
    EXPECT_EQ(resumed.txtQuestion->Text(), Question(3));
    EXPECT_EQ(Counts(resumed), searched);
    for (int n = 1; n <= 3; ++n) {
        user::Click(n == 1 ? resumed.cmdFirst : resumed.cmdNext);
        EXPECT_EQ(resumed.lblX->Text(), "X") << n;
        Answer(resumed);
    }
    EXPECT_EQ(Counts(resumed), searched);
    ASSERT_NO_FATAL_FAILURE(Exit(resumed));

    // The session saved on question 2 opens on question 2's (first) copy.
    {
        frmMain& again = LoadChapterByHand("Earth Science");
        ASSERT_NO_FATAL_FAILURE(Load(again, 1));
        EXPECT_EQ(again.txtQuestion->Text(), Question(2));
        EXPECT_EQ(again.CardPosition(), 1);
        EXPECT_EQ(again.lblX->Text(), "X");
        EXPECT_EQ(Counts(again), "1/1/2");
        ASSERT_NO_FATAL_FAILURE(Exit(again));
    }

    // Session 1 once more, as it was saved: its counts, and question 2
    // unanswered in it, which the first load answered and edited; question
    // 1 counted still where its record says so, though its copy is gone.
    EXPECT_EQ(Stamps("1"), stamps);
    frmMain& first = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(first, 0));
    EXPECT_EQ(first.LoadedCount(), copiesLeft.size());
    EXPECT_EQ(Counts(first), "0/1/1");
    user::Click(first.cmdFirst);
    ASSERT_EQ(first.txtQuestion->Text(), Question(2));
    EXPECT_EQ(first.lblX->Text(), "");
    Answer(first);
    EXPECT_EQ(Counts(first), "1/1/2");
    if (kind.twice) {
        user::Click(first.cmdLast);
        EXPECT_EQ(first.lblX->Text(), "X");
        Answer(first);
        EXPECT_EQ(Counts(first), "1/1/2");
    }
    ASSERT_NO_FATAL_FAILURE(Exit(first));
    EXPECT_EQ(StoredSession(), "Earth Science 1/1/2");
    EXPECT_EQ(KeptKeys(), kind.recorded ? QStringList({keys[0], keys[1]}) : QStringList{keys[1]});
    EXPECT_EQ(Stamps("1"), stamps);
}

INSTANTIATE_TEST_SUITE_P(Sessions, CopiesNamedByTheirRow, testing::ValuesIn(kKinds));

// Question 1 answered wrongly, CL, Exit; session 1 loaded, question 2
// answered rightly, a word added to its question, Update, Exit; session 1
// loaded again: question 2 is unanswered in it, as it was saved, and counts.
TEST_F(CopiesByRow, AnUpdateInALoadedSessionMarksNoCopyAnswered)
{
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    const QStringList saved = Stamps("1");
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        ASSERT_NO_FATAL_FAILURE(Load(w, 0));
        ASSERT_EQ(Counts(w), "0/1/1");
        user::Click(w.cmdNext);
        ASSERT_EQ(w.txtQuestion->Text(), Question(2));
        Answer(w);
        ASSERT_EQ(Counts(w), "1/1/2");
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        EditAndUpdate(w, w.txtQuestion, " today");
        EXPECT_EQ(w.txtQuestion->Text(), Question(2) + " today");
        EXPECT_EQ(Rows("SELECT Question FROM Questions WHERE ID = ?", {keys[1]}), QStringList{Question(2) + " today"});
        EXPECT_EQ(Rows("SELECT Question FROM Clone WHERE Bookmark = '1' ORDER BY rowid").value(1),
                  Question(2) + " today");
        EXPECT_EQ(Stamps("1"), saved);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    EXPECT_EQ(StoredSession(), "Earth Science 1/1/2");

    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    EXPECT_EQ(Counts(w), "0/1/1");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), Question(2) + " today");
    EXPECT_EQ(w.lblX->Text(), "");
    Answer(w);
    EXPECT_EQ(Counts(w), "1/1/2");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science 1/1/2");
    QStringList kept{keys[0], keys[1]};
    kept.sort();
    EXPECT_EQ(KeptKeys(), kept);
}

// A session holding question 2 twice (another tool's): the last copy
// edited, Update; edited again, Update: the card stays on that copy, and
// the question keeps both edits.
TEST_F(CopiesByRow, UpdateStaysOnTheCopyEdited)
{
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    QuestionTwoTwice(*this);
    const QString optionD = OptionsD()[1];

    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    user::Click(w.cmdLast);
    ASSERT_EQ(w.CardPosition(), 4);
    ASSERT_NO_FATAL_FAILURE(Unlock(w));
    EditAndUpdate(w, w.txtD, " (edited)");
    EXPECT_EQ(w.CardPosition(), 4);
    EditAndUpdate(w, w.txtD, " (again)");
    EXPECT_EQ(w.CardPosition(), 4);
    EXPECT_EQ(OptionsD()[1], optionD + " (edited) (again)");
    EXPECT_EQ(Rows("SELECT D FROM Clone WHERE Bookmark = '1' ORDER BY rowid").mid(1),
              QStringList({optionD, OptionsD()[2], optionD + " (edited) (again)"}));
    ASSERT_NO_FATAL_FAILURE(Exit(w));
}

// A place left or saved at, and found again: a saved session's Load opens on
// the copy it was saved at, by the key stored with it, though the hub's Copy
// repeats its number; by the number only for a session an earlier version
// saved. Resume stands on the stored number where the stored key names no
// question of the set.
struct Place {
    const char* name;
    std::function<void(CopiesByRow&)> leave; // a test left (by Exit), one question answered
    std::function<void(CopiesByRow&)> change;
    bool load;             // found again by the saved session's Load, else by Resume
    const char* chapter;   // of the question found again
    int question;          // Earth Science's question n, or its copy's
    bool counted;          // it is the question answered
};

void PrintTo(const Place& place, std::ostream* os)
{
    *os << place.name;
}

using T = CopiesByRow;

// Copy, Load All, the last question (Geology's question 3) answered; CL.
void SavedOnACopiedQuestionOfTheBank(T& t)
{
    ASSERT_NO_FATAL_FAILURE(t.CopyEarthScienceToGeology());
    ASSERT_TRUE(user::Activate(t.Hub()));
    user::Click(t.Hub().cmdLoadAll);
    frmMain& w = t.Test();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdLast);
    ASSERT_EQ(w.txtChapter->Text(), "Geology");
    T::Answer(w);
    t.Save(w);
    ASSERT_NO_FATAL_FAILURE(t.Exit(w));
}

// Copy, Earth Science, a search for question 3: its copy, the second found,
// answered; CL.
void SavedOnACopiedQuestionFound(T& t)
{
    ASSERT_NO_FATAL_FAILURE(t.CopyEarthScienceToGeology());
    frmMain& w = t.LoadChapterByHand("Earth Science");
    t.Search(w, T::Question(3));
    ASSERT_EQ(w.LoadedCount(), 2);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtChapter->Text(), "Geology");
    T::Answer(w);
    t.Save(w);
    ASSERT_NO_FATAL_FAILURE(t.Exit(w));
}

// Earth Science's question 3 answered, left by Exit: Total "3".
void LeftAtQuestionThree(T& t)
{
    frmMain& w = t.LoadChapterByHand("Earth Science");
    user::Click(w.cmdLast);
    T::Answer(w);
    ASSERT_NO_FATAL_FAILURE(t.Exit(w));
    ASSERT_EQ(t.Setting("Total"), "3");
    ASSERT_EQ(t.Setting("Call"), t.keys[2]);
}

void StoredKey(T& t, const QString& key)
{
    t.SetSetting("Call", key);
}

const Place kPlaces[] = {
    {"Load of a session saved on a copied question of the whole bank", SavedOnACopiedQuestionOfTheBank,
     [](T&) {}, true, "Geology", 3, true},
    {"Load of a session saved on a copied question a search found", SavedOnACopiedQuestionFound, [](T&) {}, true,
     "Geology", 3, true},
    // The first copy of the number saved: the original's.
    {"Load of a session an earlier version saved on a copied question", SavedOnACopiedQuestionOfTheBank,
     [](T& t) { ASSERT_TRUE(t.Db().SQLExecute("UPDATE Clone SET LastKey = ''")); }, true, "Earth Science", 3,
     false},
    {"Resume with the key stored", LeftAtQuestionThree, [](T&) {}, false, "Earth Science", 3, true},
    {"Resume with a key of no question", LeftAtQuestionThree, [](T& t) { StoredKey(t, "999"); }, false,
     "Earth Science", 3, true},
    {"Resume with another chapter's key", LeftAtQuestionThree,
     [](T& t) { StoredKey(t, t.Column("World Geography question 1", "ID")); }, false, "Earth Science", 3, true},
    {"Resume with a key written with a leading zero", LeftAtQuestionThree,
     [](T& t) { StoredKey(t, "0" + t.keys[1]); }, false, "Earth Science", 3, true},
    {"Resume of an earlier version's session, no key stored", LeftAtQuestionThree, [](T& t) { StoredKey(t, ""); },
     false, "Earth Science", 3, true},
};

class PlaceFoundAgain : public CopiesByRow, public testing::WithParamInterface<Place> {};

TEST_P(PlaceFoundAgain, OpensOnTheQuestionLeftOrSavedAt)
{
    const Place& place = GetParam();
    ASSERT_NO_FATAL_FAILURE(place.leave(*this));
    place.change(*this);

    frmMain* found = nullptr;
    if (place.load) {
        found = &LoadChapterByHand("Earth Science");
        ASSERT_NO_FATAL_FAILURE(Load(*found, 0));
    } else {
        found = &Resume();
    }
    frmMain& w = *found;
    EXPECT_EQ(w.txtQuestion->Text(), Question(place.question));
    EXPECT_EQ(w.txtChapter->Text(), place.chapter);
    EXPECT_EQ(Counts(w), "1/0/1");
    EXPECT_EQ(w.lblX->Text(), place.counted ? "X" : "");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceFoundAgain, testing::ValuesIn(kPlaces));

} // namespace
} // namespace session_test
