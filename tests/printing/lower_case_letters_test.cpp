// A bank another program wrote with lower-case answer letters prints as the
// same questions with upper-case letters, on every printout of the printing
// centre that reads the letter; the bank keeps its letters as they are.
#include "printing_centre_fixture.h"
#include "tests/support/selected_rows.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace printing_test {
namespace {

struct Printout {
    const char* name;
    std::function<void(frmBuild&)> press;
};

void PrintTo(const Printout& printout, std::ostream* os)
{
    *os << printout.name;
}

class LowerCaseLetters : public PrintingCentreTest, public ::testing::WithParamInterface<Printout> {
protected:
    void SetUp() override
    {
        PrintingCentreTest::SetUp();
        // The same questions in both chapters; D's option of the last stands for all four.
        test_support::BankBuilder bank;
        for (const char* chapter : {"Upper", "Lower"}) {
            const bool lower = QLatin1String(chapter) == QLatin1String("Lower");
            bank.Question(chapter, "First", lower ? "a" : "A")
                .Question(chapter, "Second", lower ? "b" : "B")
                .Question(chapter, "Third", lower ? "c" : "C")
                .Question(chapter, "Fourth", lower ? "d" : "D")
                .Question(chapter, "Fifth", lower ? "d" : "D")
                .Option('D', "All the above.");
        }
        WriteBank(bank);
    }

    // What the printout draws on the test of `chapter`, under one title for both.
    std::vector<std::string> Printed(const QString& chapter)
    {
        frmBuild& centre = OpenCentre(chapter);
        centre.txtTestTitle->SetText("Keys");
        Printer().Clear();
        GetParam().press(centre);
        EXPECT_EQ(Printer().Jobs().size(), 1u);
        std::vector<std::string> drawn; // printed readably when they differ
        for (const fw::PrintedText& t : Printer().LastJob().texts)
            drawn.push_back(
                QStringLiteral("%1 (%2, %3 on page %4)").arg(t.text).arg(t.x).arg(t.y).arg(t.page).toStdString());
        Test().cmdExit->Push();
        return drawn;
    }

    QStringList StoredLetters(const QString& chapter)
    {
        db::RecordSet rows =
            test_support::Rows(Db().SQLSelect("SELECT Answer FROM Questions WHERE Chapter = ? ORDER BY ID", {chapter}));
        QStringList letters;
        for (; !rows.AtEOF(); rows.MoveNext())
            letters << rows.IdxField(1).StringValue();
        return letters;
    }
};

TEST_P(LowerCaseLetters, PrintAsTheirUpperCaseLetters)
{
    const std::vector<std::string> lower = Printed("Lower");
    const std::vector<std::string> upper = Printed("Upper");
    ASSERT_FALSE(upper.empty());
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(StoredLetters("Lower"), (QStringList{"a", "b", "c", "d", "d"})) << "the bank left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Printouts, LowerCaseLetters,
    ::testing::Values(Printout{"QuestionsWithAnswers",
                               [](frmBuild& centre) {
                                   centre.optAnswers->SetValue(true);
                                   centre.cmdBuild->Push();
                               }},
                      Printout{"AnswerKey", [](frmBuild& centre) { centre.cmdAnswers->Push(); }},
                      Printout{"CorrectionKey", [](frmBuild& centre) { centre.cmdCorrection->Push(); }},
                      Printout{"QuestionAndCorrectAnswer", [](frmBuild& centre) { centre.PushButton1->Push(); }},
                      Printout{"FlashcardAnswers", [](frmBuild& centre) { centre.cmdFlash2->Push(); }}),
    [](const ::testing::TestParamInfo<Printout>& info) { return std::string(info.param.name); });

} // namespace
} // namespace printing_test
