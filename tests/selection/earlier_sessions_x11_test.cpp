// A session as an earlier version saved it (no key in its copies, none saved
// at, no answered count, no record of what it counted), after the hub's Copy
// made twins of its chapter or after a question was mended on the card: each
// copy names the one question that is its own (of the session's chapter: the
// first holding all its texts, else the one at its number with one text
// mended), or none, and then counts by its own row only: the bank's question
// counts once more when a drill or Resume brings it. Earth Science's question 1 answered wrongly, CL, Exit; the change;
// the keys emptied; then the session loaded, Update, an answer, a drill, a
// search, CL, Exit, Resume and the second session loaded, with the counts,
// the kept keys and the copies' rows read back at each step; and the road of
// a load, an answer, Exit and Resume alone. Driven with real clicks and keys.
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

const QString kNamesNone = "This copy of the saved session was saved without its question's key, and no one question "
                           "of the question bank matches it: the change was stored in the saved session only.";

class EarlierSessions : public SavedSessionRoads {
public:
    // A column of the question of key `key` as the bank holds it now.
    QString OfKey(const QString& key, const QString& column)
    {
        return Rows(QStringLiteral("SELECT %1 FROM Questions WHERE ID = ?").arg(column), {key}).value(0);
    }

    // Earth Science's questions' texts as the bank holds them now, in table order.
    QStringList ChapterTexts()
    {
        return Rows("SELECT Question FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID");
    }

    // Text typed at the end of each field, then Update: the messages it told.
    void TypeAndUpdate(frmMain& w, std::initializer_list<fw::TextEdit*> fields, const QString& text,
                       const QStringList& told)
    {
        for (fw::TextEdit* field : fields) {
            user::Click(field);
            user::Key(Qt::Key_End);
            user::Type(text);
        }
        Modal().ClearRecord();
        user::Click(w.cmdSave2);
        EXPECT_EQ(Modal().MessageTexts(), told);
    }

    // On the hub: Earth Science's row, Copy, the destination typed, Yes to each question.
    void CopyEarthScienceTo(const QString& destination)
    {
        ASSERT_NO_FATAL_FAILURE(OnTheHub(&frmContents::cmdCopy, destination));
        ASSERT_EQ(Rows("SELECT COUNT(*) FROM Questions WHERE Question = ?", {Question(3)}).value(0), "2");
    }

    // Earth Science loaded by hand, question 1's fields mended on the card (Update), Exit.
    void MendQuestionOne(bool textToo)
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        ASSERT_EQ(w.txtQuestion->Text(), Question(1));
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        if (textToo)
            TypeAndUpdate(w, {w.txtQuestion, w.txtA}, " (mended)", {});
        else
            TypeAndUpdate(w, {w.txtA}, " (mended)", {});
        ASSERT_TRUE(OfKey(keys[0], "A").endsWith(" (mended)"));
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }

    // Earth Science's question 1 answered wrongly, CL, Exit; `change`; the
    // keys emptied as an earlier version saves them.
    void SaveAsAnEarlierVersion(const std::function<void(EarlierSessions&)>& change)
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        ASSERT_EQ(Counts(w), "0/1/1");
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
        ASSERT_EQ(Copies("1"),
                  QStringList({keys[0] + "|X|" + keys[0], keys[1] + "||" + keys[0], keys[2] + "||" + keys[0]}));
        ASSERT_NO_FATAL_FAILURE(change(*this));
        ASSERT_NO_FATAL_FAILURE(MakeEarlier("1"));
    }
};

struct Earlier {
    const char* name;
    std::function<void(EarlierSessions&)> change;
    // Question 1's copy names its question: Update reaches it, and the
    // question counts no more. Else it names none: the question counts once
    // more, in the drill or after Resume.
    bool firstNamed;
    // The questions kept at the Exit.
    int kept;
    // Resumed, every question of Earth Science picked rightly again (no
    // Answer): only a question never answered (a twin of a chapter copied
    // into itself) counts its pick.
    const char* resumed;
};

void PrintTo(const Earlier& earlier, std::ostream* os)
{
    *os << earlier.name;
}

using T = EarlierSessions;

const Earlier kEarlier[] = {
    {"after the hub's Copy of its chapter", [](T& t) { t.CopyEarthScienceTo("Geology"); }, true, 3, "2/1/3"},
    {"after question 1's option mended on the card", [](T& t) { t.MendQuestionOne(false); }, true, 3, "2/1/3"},
    {"after the hub's Copy, then question 1's option mended",
     [](T& t) {
         t.CopyEarthScienceTo("Geology");
         t.MendQuestionOne(false);
     },
     true, 3, "2/1/3"},
    // Two texts differ: no question is its own.
    {"after question 1's text and option mended", [](T& t) { t.MendQuestionOne(true); }, false, 3, "3/1/4"},
    // Twins: each copy names the first question holding its texts, and no
    // twin is kept; the three twins count their picks.
    {"after the hub's Copy of its chapter into itself", [](T& t) { t.CopyEarthScienceTo("Earth Science"); }, true, 3,
     "5/1/3"},
};

class EarlierVersionsSession : public EarlierSessions, public testing::WithParamInterface<Earlier> {};

// Load, question 2 answered, Exit, Resume, questions 1 and 2 answered again:
// each question counted once, question 1 once more where its copy names none.
TEST_P(EarlierVersionsSession, CountsEachQuestionOnceThroughExitAndResume)
{
    const Earlier& earlier = GetParam();
    ASSERT_NO_FATAL_FAILURE(SaveAsAnEarlierVersion(earlier.change));
    const QString resumedCounts = earlier.firstNamed ? "1/1/2" : "2/1/3";

    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    EXPECT_EQ(w.txtQuestion->Text(), Question(1));
    EXPECT_EQ(Counts(w), "0/1/1");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), Question(2));
    Answer(w);
    EXPECT_EQ(Counts(w), "1/1/2");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science 1/1/2");

    frmMain& resumed = Resume();
    user::Click(resumed.cmdFirst);
    EXPECT_EQ(resumed.lblX->Text(), earlier.firstNamed ? "X" : "");
    Answer(resumed);
    user::Click(resumed.cmdNext);
    EXPECT_EQ(resumed.lblX->Text(), "X");
    Answer(resumed);
    EXPECT_EQ(Counts(resumed), resumedCounts);
    ASSERT_NO_FATAL_FAILURE(Exit(resumed));
    EXPECT_EQ(StoredSession(), "Earth Science " + resumedCounts);
}

TEST_P(EarlierVersionsSession, ThroughUpdateDrillSearchSaveExitResumeAndLoad)
{
    const Earlier& earlier = GetParam();
    ASSERT_NO_FATAL_FAILURE(SaveAsAnEarlierVersion(earlier.change));
    const QString optionD = OfKey(keys[0], "D");
    const QStringList bankD = Rows("SELECT D FROM Questions ORDER BY ID");

    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    EXPECT_EQ(w.txtQuestion->Text(), Question(1)) << "the copy as saved";
    EXPECT_EQ(Counts(w), "0/1/1");
    EXPECT_EQ(w.lblX->Text(), "X");

    // Update on question 1's copy: its question takes the change when the
    // copy names it, and no question when it names none (as told).
    ASSERT_NO_FATAL_FAILURE(Unlock(w));
    TypeAndUpdate(w, {w.txtD}, " (edited)", earlier.firstNamed ? QStringList{} : QStringList{kNamesNone});
    EXPECT_EQ(Rows("SELECT D FROM Clone WHERE Bookmark = '1' ORDER BY rowid").value(0), optionD + " (edited)");
    QStringList expectedD = bankD;
    if (earlier.firstNamed)
        expectedD[0] += " (edited)";
    EXPECT_EQ(Rows("SELECT D FROM Questions ORDER BY ID"), expectedD);
    EXPECT_EQ(Counts(w), "0/1/1");
    EXPECT_EQ(w.lblX->Text(), "X");

    // Question 2 answered.
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), Question(2));
    EXPECT_EQ(w.lblX->Text(), "");
    Answer(w);
    EXPECT_EQ(Counts(w), "1/1/2");
    EXPECT_EQ(w.lblX->Text(), "X");

    // The chapter's wrong answers: question 1, counted already when its
    // copy names it; else it counts now.
    const int once = earlier.firstNamed ? 0 : 1;
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.LoadedCount(), 1);
    EXPECT_EQ(w.txtQuestion->Text(), OfKey(keys[0], "Question"));
    EXPECT_EQ(w.lblX->Text(), earlier.firstNamed ? "X" : "");
    Answer(w);
    EXPECT_EQ(Counts(w), QStringLiteral("%1/1/%2").arg(1 + once).arg(2 + once));

    // A search for question 3, never answered: it counts once.
    Search(w, Question(3));
    ASSERT_GE(w.LoadedCount(), 1);
    ASSERT_EQ(w.txtQuestion->Text(), Question(3));
    EXPECT_EQ(w.lblX->Text(), "");
    Answer(w);
    const QString searched = QStringLiteral("%1/1/%2").arg(2 + once).arg(3 + once);
    EXPECT_EQ(Counts(w), searched);

    // CL on the search's question 3: saved under its key.
    Save(w);
    EXPECT_EQ(Copies("2").value(0), keys[2] + "|X|" + keys[2]);

    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science " + searched);
    const QStringList kept = KeptKeys();
    EXPECT_EQ(kept.size(), earlier.kept);
    for (const QString& key : std::as_const(keys))
        EXPECT_TRUE(kept.contains(key)) << key.toStdString();

    // Resumed, every question of the chapter answered again.
    EXPECT_EQ(ResumeAndAnswerAgain(ChapterTexts()), earlier.resumed);
    fw::registry::FlushClosed();

    // The session saved on question 3 loaded: on question 3, answered.
    frmMain& again = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(again, 1));
    EXPECT_EQ(again.txtQuestion->Text(), Question(3));
    EXPECT_EQ(again.lblX->Text(), "X");
    EXPECT_EQ(Counts(again), searched);
    ASSERT_NO_FATAL_FAILURE(Exit(again));
}

INSTANTIATE_TEST_SUITE_P(Sessions, EarlierVersionsSession, testing::ValuesIn(kEarlier));

} // namespace
} // namespace session_test
