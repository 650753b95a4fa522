#pragma once
// A test on the fixture bank, driven as the user drives it on a real X
// server: the option the card names as right, the search field, the chapter
// pop-up, a saved session and the high scores it leaves.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "desktop/menu_bars.h"
#include "framework/windows.h"
#include "selection/frm_input.h"

#include "tests/support/user_input.h"

#include <gtest/gtest.h>
#include <utility>

namespace session_test {

class ClickedRoads : public SessionTest {
public:
    // "R", the session's row, "Load", Yes.
    void LoadSession(frmMain& w)
    {
        namespace user = test_support::user;
        user::Click(w.cmdRecall);
        ASSERT_TRUE(w.CanRecall->Visible());
        ASSERT_GT(w.List2->ListCount(), 0);
        user::ClickRow(w.List2, 0);
        Modal().AnswerYes();
        user::Click(w.cmdLoad);
        ASSERT_FALSE(w.CanRecall->Visible());
    }

    // The last stored session: its chapter and right/wrong/answered counts.
    QString StoredSession()
    {
        return Setting("Chapter") + " " + Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count");
    }

    // The questions the last stored session answered, as the bank keeps them.
    QStringList KeptQuestions()
    {
        db::RecordSet rows = test_support::Rows(Db().SQLSelect(
            "SELECT Question FROM Questions WHERE ID IN (SELECT CAST(\"Key\" AS INTEGER) FROM KeptMark) ORDER BY "
            "Question"));
        QStringList texts;
        for (; !rows.AtEOF(); rows.MoveNext())
            texts.append(rows.IdxField(1).StringValue());
        return texts;
    }

    // Resume Test, Yes; then every question of the set that `answered` names
    // answered rightly again, the first from the set's first question.
    QString ResumeAndAnswerAgain(const QStringList& answered)
    {
        namespace user = test_support::user;
        EXPECT_TRUE(user::Activate(Hub()));
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
        if (!fw::IsOpen<frmMain>())
            return "not resumed";
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        user::Click(w.cmdFirst);
        for (int position = 1; position <= w.LoadedCount(); ++position) {
            if (answered.contains(w.txtQuestion->Text()))
                AnswerRightly(w);
            if (position < w.LoadedCount())
                user::Click(w.cmdNext);
        }
        const QString counts = w.txtCorrect->Text() + "/" + w.txtIncorrect->Text() + "/" + w.txtCount1->Text();
        EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        return counts;
    }

    // A click on the option the card names as correct.
    static void AnswerRightly(frmMain& w)
    {
        fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
        const QString letter = w.txtAnswer->Text();
        ASSERT_EQ(letter.size(), 1);
        test_support::user::Click(options[letter.at(0).unicode() - 'A']);
    }

    static void ClickOption(frmMain& w, char letter)
    {
        fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
        test_support::user::Click(options[letter - 'A']);
    }

    // "Search", the text typed, Return; then the moment the key has gone through.
    void Search(frmMain& w, const QString& text)
    {
        namespace user = test_support::user;
        user::Click(w.cmdSearch);
        ASSERT_TRUE(user::HasFocus(w.txtInput));
        user::Type(text);
        user::Key(Qt::Key_Return);
        Wait(5);
    }

    // A row of the chapter pop-up chosen by typing its name and Return.
    static void PopUp(frmMain& w, const QString& row)
    {
        namespace user = test_support::user;
        user::Click(w.cmb1);
        user::Type(row);
        user::Key(Qt::Key_Return);
        ASSERT_EQ(w.txtK->Text(), row);
    }

    // A Questions menu item chosen, the message record cleared first.
    void Menu(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
    {
        Modal().ClearRecord();
        ASSERT_TRUE(w.ChooseMenu(item)) << item.Name().data();
    }

    // The count dialog of a random test, typed into and confirmed.
    void RandomTest(frmMain& w, fw::MenuItemName<TestWindowMenu> item, const char* count)
    {
        namespace user = test_support::user;
        Menu(w, item);
        ASSERT_TRUE(fw::IsOpen<frmInput>());
        frmInput& dialog = fw::Win<frmInput>();
        ASSERT_TRUE(user::Activate(dialog));
        user::Click(dialog.txtInput);
        user::Type(QString::fromLatin1(count));
        user::Click(dialog.cmdOK);
        ASSERT_FALSE(fw::IsOpen<frmInput>());
        ASSERT_TRUE(user::Activate(w));
    }

    // The multi-chapter panel: the chapters double-clicked over, the count, Create Test.
    void MultiChapterTest(frmMain& w, const QStringList& chapters, const char* count)
    {
        namespace user = test_support::user;
        Menu(w, TestWindowMenu::RandomMultiple);
        ASSERT_TRUE(w.canChapters->Visible());
        for (const QString& chapter : chapters)
            user::DoubleClickRow(w.List11, user::RowOf(w.List11, chapter));
        user::Click(w.txtNum);
        user::Type(QString::fromLatin1(count));
        user::Click(w.cmdCreate);
        ASSERT_FALSE(w.canChapters->Visible());
    }

    // A button of the hub clicked beside the open test window; the test
    // window active again afterwards when it is still open.
    void ClickOnHub(fw::PushButton* frmContents::*button)
    {
        namespace user = test_support::user;
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::Click(hub.*button);
        if (fw::IsOpen<frmMain>() && Test().Visible()) {
            ASSERT_TRUE(user::Activate(Test()));
        }
    }

    // The high score stored for a chapter.
    QString Line(const QString& chapter)
    {
        return test_support::Rows(Db().SQLSelect("SELECT Line FROM Chapters WHERE Chapter = ?", {chapter})).IdxField(1).StringValue();
    }

    // A saved session of Alpha's four questions (bank numbers 1 to 4), saved on
    // the third, with these counts.
    void StoreSession(const QString& right, const QString& wrong, const QString& score)
    {
        for (int n = 1; n <= 4; ++n) {
            db::RecordSet q = test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Question = ?",
                                             {QStringLiteral("Alpha question %1").arg(n)}));
            db::ColumnValues row;
            for (const char* column : {"Question", "Answer", "QNUM", "Call", "A", "B", "C", "D", "Chapter"})
                row.emplace_back(QLatin1String(column), q.Field(QLatin1String(column)).StringValue());
            row.emplace_back("Clone", q.Field("ID").StringValue());
            row.emplace_back("Bookmark", "1");
            row.emplace_back("Right", right);
            row.emplace_back("Wrong", wrong);
            row.emplace_back("Score", score);
            row.emplace_back("MarkLast", Column("Alpha question 3", "Call"));
            ASSERT_TRUE(Db().InsertRecord("Clone", row));
        }
    }

    // No answer remembered: every mark and memory of the questions cleared.
    void ForgetAnswers()
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Snoop = '', Remember = 'R'"));
    }

    // The last session's row of settings and the answers' mode ("state").
    struct LastSession {
        const char* chapter;
        const char* total;
        const char* correct;
        const char* incorrect;
        const char* count;
        const char* score;
        const char* mode;
    };
    void SetLastSession(const LastSession& s)
    {
        for (const auto& [column, value] :
             {std::pair{"Chapter", s.chapter}, std::pair{"Total", s.total}, std::pair{"Correct", s.correct},
              std::pair{"Incorrect", s.incorrect}, std::pair{"Count", s.count}, std::pair{"Score", s.score},
              std::pair{"state", s.mode}})
            SetSetting(column, value);
    }

    // The last session one of `chapter`, 5/2/7, in "Bypass Answer Button".
    void SetLastSessionFiveTwoSeven(const char* chapter)
    {
        SetLastSession({.chapter = chapter,
                        .total = "1",
                        .correct = "5",
                        .incorrect = "2",
                        .count = "7",
                        .score = "71",
                        .mode = "Bypass Answer Button"});
    }

    // Two questions each of "Earth Science" and "Alpha" ("Alpha question 1",
    // ...), answered in "Bypass Answer Button".
    void WriteEarthScienceAndAlpha()
    {
        test_support::BankBuilder bank;
        for (const char* chapter : {"Earth Science", "Alpha"})
            for (int n = 1; n <= 2; ++n)
                bank.Question(chapter, QStringLiteral("%1 question %2").arg(chapter).arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
    }

    // On the hub: the chapter's row, "Load Incorrect Questions Only", its
    // first question answered rightly.
    frmMain& DrillWrongAnswersAndAnswerOne(const QString& chapter)
    {
        namespace user = test_support::user;
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.cmdMistakes);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        return w;
    }
};

} // namespace session_test
