#pragma once

class frmBuild;

// The five printouts of the printing centre's Terminology Section, each the
// Action of its button there: the custom vocabulary test and its quiz-show
// form from the custom test (table Vocab), the glossary, and a test and a
// quiz-show test of terms drawn at random from the glossary (table Terms).
// Each prints on the printing centre's page frame with its title, type and
// colours; with "Use Default Title" chosen it writes its own title first.
namespace terms {

void PrintCustomTest(frmBuild& centre);
void PrintCustomJeopardy(frmBuild& centre);
void PrintGlossary(frmBuild& centre);
void PrintRandomTermTest(frmBuild& centre);
void PrintRandomJeopardy(frmBuild& centre);

} // namespace terms
