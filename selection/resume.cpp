// Resuming the last session stored in the settings row: its counters, its
// answered questions, its chapter (or the whole bank) read again, and the
// question it was left at (by its key) on the card, with the marks cursor, txtSet and the progress bar on
// the same position. A question that is gone leaves the test on its first question.
#include "db/question_columns.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "selection/set_loading.h"
#include "selection/loader_registration.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <utility>

namespace selection {

namespace {

enum class Resumed { kYes, kChapterGone, kNotRead };

// kChapterGone, with the user told, when the session's chapter is gone (its
// twin in other capitals is another chapter) or holds no questions now:
// opening it would give the session's counts to questions it never held.
// kNotRead, told, and the window as it was when the session or its questions
// cannot be read.
Resumed ResumeStoredSession(frmMain& w)
{
    db::RecordSet settings;
    if (!desktop::ReadOrTell(settings_row::Select(w.ZelD), settings, QStringLiteral("The last session")))
        return Resumed::kNotRead;
    auto stored = [&settings](settings1::Column column) { return settings_row::ReadText(settings, column); };
    std::optional<chapters::ChapterRow> found;
    if (!desktop::ReadOrTell(chapters::RowSpelled(w.ZelD, stored(settings1::Chapter)), found,
                             QStringLiteral("The last session's chapter")))
        return Resumed::kNotRead;
    if (!found) {
        fw::MsgBox(QStringLiteral("Chapter ") + stored(settings1::Chapter) +
                   QStringLiteral(" of the last saved test no longer exists."));
        return Resumed::kChapterGone;
    }
    const chapters::ChapterRow chapter = *found;
    // The session's questions, read once, as Load Chapter reads them: the
    // set the window shows.
    db::RecordSet questions;
    if (!desktop::ReadOrTell(chapter.IsWholeBank() ? question_queries::SelectWholeBank(w.ZelD)
                                                   : chapters::SelectQuestions(w.ZelD, chapter),
                             questions,
                             QStringLiteral("Chapter ") + chapter.Name()))
        return Resumed::kNotRead;
    // A chapter left without questions (merged into another, or its
    // questions deleted) has nothing of the session to reopen: said so,
    // rather than an empty test or the offer to add questions to it.
    if (!chapter.IsWholeBank() && !chapter.Name().isEmpty() && questions.AtEOF()) {
        fw::MsgBox(QStringLiteral("Chapter ") + chapter.Name() +
                   QStringLiteral(" of the last saved test has no questions now: they were merged into another "
                                  "chapter or deleted, so the test cannot be reopened."));
        return Resumed::kChapterGone;
    }
    // The questions the session answered count no more once resumed; a bank
    // that keeps none (written before sessions kept them) resumes without.
    // The counts come back from a session whose questions are not known (a
    // search or a saved session may have had their part in them): no high
    // score rests on them. Shown only once the questions are read.
    std::optional<StoredCounts> counted;
    if (!desktop::ReadOrTell(StoredCounts::LastSession(w.ZelD, settings), counted,
                             QStringLiteral("The last session's answers")))
        return Resumed::kNotRead;
    // The question left at by its key: merged and copied chapters repeat
    // numbers, and a Delete renumbers what follows.
    const set_loading::StoredPlace place{stored(settings1::Total), stored(settings1::Call)};
    if (!set_loading::StartAtStoredPlace(w, chapter, std::move(questions), place, *std::move(counted)))
        return Resumed::kNotRead;
    w.txtQNUMLook->SetText(stored(settings1::Total));
    w.txtChapterLook->SetText(stored(settings1::Chapter));
    return Resumed::kYes;
}

bool WantsToResume(const char* question)
{
    return fw::MsgBox(QString::fromLatin1(question), fw::kYesNo | fw::kQuestionIcon) == fw::kYes;
}

// "Resume Test" of the hub, in a window opened for it (the hub stores an
// open test first, and asks then, so its Yes stands here): No, or a session
// whose chapter is gone, goes back to the hub, the stored session kept.
void ResumeFromHub(frmMain& w)
{
    if (!w.HubRequest().resumeAgreed && !WantsToResume("Are you sure you would like to resume the last saved test? ")) {
        (void)w.LeaveForHub();
        return;
    }
    switch (ResumeStoredSession(w)) {
    case Resumed::kYes: return;
    case Resumed::kChapterGone: (void)w.LeaveForHub(); return;
    case Resumed::kNotRead:
        // A test running in the window goes on as it was; a window opened
        // for the resume alone closes, the stored session kept.
        if (!w.SessionTaken())
            (void)w.LeaveForHub();
        return;
    }
}

// The hidden "Resume", which nothing presses: No leaves everything as it was.
void Resume(frmMain& w)
{
    if (WantsToResume("Are you sure you would like to resume the last samed test? "))
        ResumeStoredSession(w);
}

void AddResume(frmMain& w)
{
    w.On(frmMain::cmdResume2_Action, [&w] { ResumeFromHub(w); });
    w.On(frmMain::cmdResume_Action, [&w] { Resume(w); });
}

} // namespace

void RegisterResume()
{
    fw::Extend<frmMain>(&AddResume);
}

} // namespace selection
