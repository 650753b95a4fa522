#pragma once

class frmBuild;

namespace printing {

// The printing centre's buttons this folder prints with.
void PrintAnswerKey(frmBuild& centre);          // "Print Answers"
void PrintAnswerSheets(frmBuild& centre);       // "Print Answer Sheets"
void PrintCorrectionKey(frmBuild& centre);      // "Print Answer Sheet Correction Key"
void PrintCorrectAnswers(frmBuild& centre);     // "Print Question And Correct Answer"
void PrintPictures(frmBuild& centre);           // "Print Questions With Images"
void PrintFlashcardQuestions(frmBuild& centre); // "Print Side 1 Of Flashcards"
void PrintFlashcardAnswers(frmBuild& centre);   // "Print Side 2 Of Flashcards"
// "Help" speaks the flashcards' directions, "Stop" cuts them off.
void ReadFlashcardDirections(frmBuild& centre);

} // namespace printing
