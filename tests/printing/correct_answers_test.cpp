// "Print Question And Correct Answer" on the recording printer, whose lines
// at size s are s + 2 points high.
#include "printing_centre_fixture.h"

#include <QRegularExpression>

namespace printing_test {
namespace {

// ItemOf picks one printed item out of the last job so that a test can compare its lines and the
// spacing between them.
class CorrectAnswers : public PrintingCentreTest {
protected:
    // The item of question `text` as printed: each body line with the y step
    // to the line after it.
    std::vector<std::pair<QString, int>> ItemOf(const QString& text)
    {
        // An item's first line begins with digits, a closing bracket and a space, as in "1) Answer
        // B".
        static const QRegularExpression itemLine(QStringLiteral("^\\d+\\) "));
        std::vector<fw::PrintedText> body;
        // Lines at y 730 (footer and page number) and y 20 (the head's title) are dropped, which
        // leaves only the body in printing order.
        for (const fw::PrintedText& t : Printer().LastJob().texts)
            if (t.y != 730 && t.y != 20)
                body.push_back(t);
        std::vector<std::pair<QString, int>> item;
        // The loop stops one short of the end because each step needs the next line's y. The
        // body's last line is never part of an item, so the bank ends with a spare question.
        for (std::size_t i = 0; i + 1 < body.size(); ++i) {
            const bool startsAnItem = itemLine.match(body[i].text).hasMatch();
            // Once collecting has begun, the next item line ends the item.
            if (startsAnItem && !item.empty())
                break;
            // Collecting begins at the item line whose text after ") " equals `text`: "1) Answer
            // B" gives "Answer B".
            if (!item.empty() || (startsAnItem && body[i].text.section(") ", 1) == text))
                item.emplace_back(body[i].text, body[i + 1].y - body[i].y);
        }
        return item;
    }
};

TEST_F(CorrectAnswers, EachAnswerPrintsItsOptionsAndNotesWithTheirBlankLines)
{
    test_support::BankBuilder bank;
    // One question for each case: a plain answer, "All the above." as the correct D, a different D
    // text, "All the above." on a D that is not the answer, answer E, a question built field by
    // field, a lower-case variant and a spare last question.
    bank.Question("Keys", "Answer B", "B")
        .Question("Keys", "Answer D all", "D")
        .Option('D', "All the above.")
        .Question("Keys", "Answer D other", "D")
        .Option('D', "All of the above")
        .Question("Keys", "Answer A with D all", "A")
        .Option('D', "All the above.")
        .Question("Keys", "Answer E", "E")
        .Question(db::BankQuestion{"Keys", "No notes", "a", "b", "c", "d", "C", "1", "", ""})
        .Question("Keys", "Answer D all lower case", "D")
        .Option('D', "all the above.")
        .Question("Keys", "Last", "A");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Keys");
    // At size 5 a line is 7 points, and every item fits on page 1.
    centre.txtPrintFont->SetText("5");
    centre.PushButton1->Push();
    ASSERT_EQ(Printer().LastJob().pages, 1);

    constexpr int L = 7;
    using Lines = std::vector<std::pair<QString, int>>;
    // The item line is followed by one blank line, the correct option by two, and the notes by
    // one.
    EXPECT_EQ(ItemOf("Answer B"),
              (Lines{{"1) Answer B", 2 * L}, {"B) Answer B B", 3 * L}, {"Notes) Answer B memo", 2 * L}}));
    // Only when D is the answer and reads exactly "All the above." are all four options printed.
    // The blank lines then follow D.
    EXPECT_EQ(ItemOf("Answer D all"),
              (Lines{{"2) Answer D all", 2 * L},
                     {"A) Answer D all A", L},
                     {"B) Answer D all B", L},
                     {"C) Answer D all C", L},
                     {"D) All the above.", 3 * L},
                     {"Notes) Answer D all memo", 2 * L}}));
    EXPECT_EQ(
        ItemOf("Answer D other"),
        (Lines{{"3) Answer D other", 2 * L}, {"D) All of the above", 2 * L}, {"Notes) Answer D other memo", 2 * L}}));
    EXPECT_EQ(ItemOf("Answer A with D all"),
              (Lines{{"4) Answer A with D all", 2 * L},
                     {"A) Answer A with D all A", 3 * L},
                     {"Notes) Answer A with D all memo", 2 * L}}));
    // An answer outside A to D prints no option line.
    EXPECT_EQ(ItemOf("Answer E"), (Lines{{"5) Answer E", 2 * L}, {"Notes) Answer E memo", 2 * L}}));
    EXPECT_EQ(ItemOf("No notes"), (Lines{{"6) No notes", 2 * L}, {"C) c", 3 * L}, {"Notes) ", 2 * L}}));
    EXPECT_EQ(ItemOf("Answer D all lower case"),
              (Lines{{"7) Answer D all lower case", 2 * L},
                     {"D) all the above.", 2 * L},
                     {"Notes) Answer D all lower case memo", 2 * L}}))
        << "only \"All the above.\" as it stands prints the four options";
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1).mid(0, 3), (QStringList{"Keys", "Brindleway Software", "1"}));
    EXPECT_EQ(Printer().LastJob().Find("Keys")->y, 20);
}

// Escape reaches this button as its cancel key.
TEST_F(CorrectAnswers, TheCancelKeyStartsItAndItLeavesTheTestWindowInPlace)
{
    frmBuild& centre = OpenCentre("Alpha");
    Test().ShowPosition(2);
    EXPECT_TRUE(centre.PushButton1->Cancel()) << "Escape presses it";
    // The first dialog is answered with Cancel, so that press prints nothing. The second press
    // prints the whole set, not just the card shown.
    Printer().AnswerCancel();
    centre.PushButton1->Push();
    EXPECT_TRUE(Printer().Jobs().empty());
    centre.PushButton1->Push();
    EXPECT_TRUE(Printer().LastJob().Find("4) Alpha question 4"));
    EXPECT_TRUE(Printer().LastJob().Find("D) All the above.")) << "the fixture's fourth question";
    EXPECT_EQ(Test().txtSet->Text(), "2");
    EXPECT_EQ(Test().txtQuestion->Text(), "Alpha question 2");
}

} // namespace
} // namespace printing_test
