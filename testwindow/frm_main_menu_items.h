#pragma once
// The items of MenuBar2 that the test window handles, in menu order: M(item)
// for each. The item's handler is the window's method void _<item>_Action(),
// which takes no arguments and answers nothing. The Edit items
// Undo, Cut, Copy, Paste and Delete are the framework's and have none. Every
// entry of both lists is an item of the bar (TestWindowMenu): one the bar
// lacks does not build.

// clang-format off
#define FRMMAIN_MENU_ITEMS(M) \
    M(FileExit) \
    M(EditSelectAll) \
    M(mnuUserAnswerButton) \
    M(mnuBipassAnswerButton) \
    M(OptionsTurboAnswer) \
    M(OptionsDontTell) \
    M(OptionShowCorrect) \
    M(ChangeType) \
    M(OptionsStartStopwatch) \
    M(OptionsStopStopwatch) \
    M(OptionsResetStopwatch) \
    M(HelpBrindlewayWebsite) \
    M(HelpDownloadBrindlewayUserGuide) \
    M(Help_Videos) \
    M(HelpAboutMerrowind)
// clang-format on

// MenuBar2's items whose handlers the feature folders add (selection, editing,
// studyaids): frmMain::_<item>_Action is what a feature registers with.
// clang-format off
#define FRMMAIN_EXTENSION_MENU_ITEMS(M) \
    M(ClearAllElephantMemory) \
    M(ClearElephantChapter) \
    M(ClearMarkers) \
    M(OptionsReviewMode) \
    M(QuestionsAllElephant) \
    M(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase) \
    M(QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter) \
    M(QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase) \
    M(QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter) \
    M(QuestionsDisplayLevel1QuestionsOnly) \
    M(QuestionsDisplayLevel2QuestionsOnly) \
    M(QuestionsDrillQuestionsSavedInElephantModeCurrentChapter) \
    M(QuestionsLockQuestions) \
    M(QuestionsOrderQuestions) \
    M(QuestionsRamdomizeQuestions) \
    M(QuestionsResetToDisplayBothLevels) \
    M(QuestionsUnlockQuestions) \
    M(RandomAll) \
    M(RandomFromCurrent) \
    M(RandomMultiple) \
    M(RenumberDatabase) \
    M(RenumberQuestions) \
    M(SpellCheck)
// clang-format on
