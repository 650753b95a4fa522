// The whole road as a user takes it: from the hub's "Terminology" to a custom
// vocabulary test printed to a PDF file.
#include "tests/support/child_end.h"
#include "tests/support/hub_fixture.h"

#include "framework/printer.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"

#include <QProcess>
#include <QTemporaryDir>

namespace hub_test {
namespace {

// Fixture for the whole road; the test expects the library to hold "Triage" and "Apnea" once SetUp
// ends, so the base setup runs first and InstallSample after it.
class TermsRoadTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        InstallSample();
    }
    // Sets the text and then raises KeyUp with empty event args, so the form's key handlers react
    // as if the user had typed, e.g. the search field filling the card.
    static void Type(fw::TextEdit* field, const QString& text)
    {
        field->SetText(text);
        fw::EventArgs key;
        field->Raise(QStringLiteral("KeyUp"), key);
    }
    // Selects the first row whose text matches before raising DoubleClick, since the handler works
    // on the chosen row; a missing row records a non-fatal failure and raises nothing, so the test
    // goes on.
    static void DoubleClick(fw::Listbox* list, const QString& text)
    {
        for (int row = 0; row < list->ListCount(); ++row)
            if (list->List(row) == text) {
                list->SetListIndex(row);
                list->Raise(QStringLiteral("DoubleClick"));
                return;
            }
        ADD_FAILURE() << "no list row " << text.toStdString();
    }
};

TEST_F(TermsRoadTest, FromTheHubToAPrintedCustomTest)
{
    Hub().cmdTerms->Push();
    frmTerms& library = fw::Win<frmTerms>();
    // A lowercase search finds the capitalised term, so the look-up ignores case.
    Type(library.txtSearch, "triage");
    EXPECT_EQ(library.txtTerm->Text(), "Triage");

    // Unlock comes before New, as the editing buttons follow the unlock.
    library.cmdUnlock->Push();
    library.cmdNew->Push();
    Type(library.txtTerm, "Pulse");
    Type(library.txtDef, "The beat of the heart felt at an artery.");
    library.cmdSave->Push();
    // Exactly one stored "Pulse" row means the save added the new term once.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE terms = 'Pulse'"), 1);

    library.cmdCreate->Push();
    frmVocab& builder = fw::Win<frmVocab>();
    // The order of the double-clicks is the order the printout numbers them: 1) Triage, 2) Pulse,
    // 3) Apnea.
    for (const char* term : {"Triage", "Pulse", "Apnea"})
        DoubleClick(builder.List1, term);
    EXPECT_EQ(builder.txtCount->Text(), "3");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("custom.pdf");
    // The PDF printer is swapped in only around Print and the printing centre's custom test, then
    // the previous service is restored, so later tests don't print into this temporary folder,
    // which is removed when the test ends.
    fw::PdfFilePrinter printer(pdf);
    fw::PrinterService* previous = fw::SetPrinterService(&printer);
    builder.cmdPirint->Push();
    fw::Win<frmBuild>().cmCustomTest->Push();
    fw::SetPrinterService(previous);

    QProcess text;
    // pdftotext writes the text to standard output ("-"), and -layout keeps each answer line on
    // its own line.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(test_support::WaitForEnd(text));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Custom Vocab Test")) << printed.toStdString();
    const qsizetype first = printed.indexOf("1) Triage");
    const qsizetype second = printed.indexOf("2) Pulse");
    const qsizetype third = printed.indexOf("3) Apnea");
    // Each term must be found, and in the order it was moved into the test.
    EXPECT_TRUE(first >= 0 && first < second && second < third) << printed.toStdString();
    // One line of 75 underscores per question; trimming drops the blanks that -layout puts around
    // it, so three terms give 3.
    int answerLines = 0;
    for (const QString& line : printed.split(QChar('\n')))
        answerLines += line.trimmed() == QString(75, QChar('_')) ? 1 : 0;
    EXPECT_EQ(answerLines, 3) << printed.toStdString();
}

} // namespace
} // namespace hub_test
