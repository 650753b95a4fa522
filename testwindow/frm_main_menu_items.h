#pragma once
// The items of MenuBar2 that the test window handles, in menu order: M(item)
// for each. The item's handler is the window's method _<item>_Action, which
// takes no arguments and answers whether it handled the item. The Edit items
// Undo, Cut, Copy, Paste and Delete are the framework's and have none.

// clang-format off
#define FRMMAIN_MENU_ITEMS(M) \
    M(FileExit) \
    M(EditSelectAll) \
    M(SpellCheck) \
    M(RenumberDatabase) \
    M(RenumberQuestions) \
    M(mnuUserAnswerButton) \
    M(mnuBipassAnswerButton) \
    M(OptionsTurboAnswer) \
    M(OptionsDontTell) \
    M(OptionShowCorrect) \
    M(ChangeType) \
    M(OptionsStartStopwatch) \
    M(OptionsStopStopwatch) \
    M(OptionsResetStopwatch) \
    M(QuestionsLockQuestions) \
    M(QuestionsUnlockQuestions) \
    M(QuestionsDisplayLevel1QuestionsOnly) \
    M(QuestionsDisplayLevel2QuestionsOnly) \
    M(QuestionsResetToDisplayBothLevels) \
    M(QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter) \
    M(QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase) \
    M(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter) \
    M(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase) \
    M(QuestionsDrillQuestionsSavedInElephantModeCurrentChapter) \
    M(QuestionsAllElephant) \
    M(ClearElephantChapter) \
    M(ClearAllElephantMemory) \
    M(RandomFromCurrent) \
    M(RandomMultiple) \
    M(RandomAll) \
    M(QuestionsOrderQuestions) \
    M(QuestionsRamdomizeQuestions) \
    M(ClearMarkers) \
    M(HelpBrindlewayWebsite) \
    M(HelpDownloadBrindlewayUserGuide) \
    M(Help_Videos) \
    M(HelpAboutMerrowind)
// clang-format on
