// Flashcards on the recording printer, whose characters at size s are s/2
// wide and whose lines are s + 2 high.
#include "printing_centre_fixture.h"

#include "framework/graphics.h"

#include <algorithm>

namespace printing_test {
namespace {

// The Places helper lists where each text of the last job stands, in drawing order. Because both
// sides are compared this way, the backs land behind their fronts.
class Flashcards : public PrintingCentreTest {
protected:
    // Where each card of the last job stands: page, x, y.
    std::vector<std::tuple<int, int, int>> Places()
    {
        std::vector<std::tuple<int, int, int>> places;
        for (const fw::PrintedText& t : Printer().LastJob().texts)
            places.emplace_back(t.page, t.x, t.y);
        return places;
    }
};

TEST_F(Flashcards, BothSidesPutEachCardAtTheSamePlace)
{
    test_support::BankBuilder bank;
    // Five questions make a second page. "Two" has answer E, and "Four" has "All the above." as
    // its correct D.
    bank.Question("Cards", "One", "A")
        .Question("Cards", "Two", "E")
        .Question("Cards", "Three", "C")
        .Question("Cards", "Four", "D")
        .Option('D', "All the above.")
        .Question("Cards", "Five", "B");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Cards");
    // The chosen face, size and colour are each expected on every card.
    centre.txtFont->SetText("Courier");
    centre.txtPrintFont->SetText("14");
    centre.recTextColor->SetFillColor(QColor(0, 80, 0));
    // Four cards fit on a page, at x 150 and 175 points apart. The fifth card starts page 2 at the
    // first card's place.
    const std::vector<std::tuple<int, int, int>> places = {
        {1, 150, 75}, {1, 150, 250}, {1, 150, 425}, {1, 150, 600}, {2, 150, 75}};

    centre.cmdFlash1->Push();
    const fw::RecordedJob& side1 = Printer().LastJob();
    EXPECT_EQ(side1.pages, 2);
    EXPECT_EQ(side1.TextsOnPage(1), (QStringList{"One", "Two", "Three", "Four"}))
        << "no title, footer, number or letter";
    EXPECT_EQ(side1.TextsOnPage(2), QStringList{"Five"});
    EXPECT_EQ(Places(), places);
    for (const fw::PrintedText& t : side1.texts) {
        // 288 is the card's wrap width, narrower than the 468 used for the question lists.
        EXPECT_EQ(t.wrapWidth, 288);
        EXPECT_EQ(t.face, "Courier");
        EXPECT_EQ(t.size, 14);
        EXPECT_EQ(t.color, QColor(0, 80, 0));
    }

    Printer().Clear();
    centre.cmdFlash2->Push();
    // A back prints the correct option's text without its letter. "All the above." is printed as
    // it stands, and E gives an empty back at its card's place.
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1), (QStringList{"One A", "", "Three C", "All the above."}))
        << "an answer outside A to D leaves its back empty";
    EXPECT_EQ(Printer().LastJob().TextsOnPage(2), QStringList{"Five B"});
    EXPECT_EQ(Places(), places);
}

// Exactly four cards must not leave an empty second page behind.
TEST_F(Flashcards, FourCardsFillOnePageWithoutBeginningAnother)
{
    frmBuild& centre = OpenCentre("Alpha");
    centre.cmdFlash1->Push();
    EXPECT_EQ(Printer().LastJob().pages, 1);
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1),
              (QStringList{"Alpha question 1", "Alpha question 2", "Alpha question 3", "Alpha question 4"}));
}

TEST_F(Flashcards, ATextTooTallForItsCardIsSetSmallerOnBothSides)
{
    // 200 words of 4 letters: at size 10 (57 characters a line) 19 lines of
    // 12 points, at 9 16 lines of 11, at 8 (72 characters) 15 lines of 10 = 150.
    const QString long200 = QStringList(200, QStringLiteral("word")).join(QLatin1Char(' '));
    // Ten times longer than long200, this text overflows the card even at the smallest size.
    const QString tooLong = QStringList(2000, QStringLiteral("word")).join(QLatin1Char(' '));
    test_support::BankBuilder bank;
    bank.Question("Cards", "Short", "B")
        .Option('B', long200)
        .Question("Cards", "Short again", "A")
        .Question("Cards", tooLong, "A");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Cards");
    centre.txtPrintFont->SetText("10");
    for (fw::PushButton* frmBuild::*side : {&frmBuild::cmdFlash1, &frmBuild::cmdFlash2}) {
        Printer().Clear();
        (centre.*side)->Push();
        const auto& texts = Printer().LastJob().texts;
        ASSERT_EQ(texts.size(), 3u);
        // The front of this card is short, yet it too is set at 8. The size is therefore chosen
        // for both sides of a card together.
        EXPECT_EQ(texts[0].size, 8) << "the card whose back is long";
        EXPECT_EQ(texts[1].size, 10) << "a card that fits keeps the chosen size";
        // The size shrinks to 6 and no further, even for a text that still does not fit.
        EXPECT_EQ(texts[2].size, 6) << "never below 6";
    }
}

TEST_F(Flashcards, ATextStillTooTallAtSixPointsIsClippedClearOfTheNextCardAndSaysSo)
{
    // At size 6 a character is 3 wide and a line 8 high (ascent 6, descent 2):
    // 96 characters a line. The next card's first line rises by its own
    // ascent above its place: 12 at the default size, 10 at size 10.
    const QString tooLong = QStringList(2000, QStringLiteral("word")).join(QLatin1Char(' '));
    test_support::BankBuilder bank;
    bank.Question("Cards", tooLong, "A").Question("Cards", "Two", "A").Question("Cards", "Three", "A");
    bank.Question("Cards", tooLong, "A");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Cards");
    // This width matches the recording printer at size 6: 3 points for each UTF-16 unit, the same
    // measure the wrap uses.
    const auto width = [](const QString& text) { return int(text.size()) * 3; };
    // The cards are checked with both the default size (empty box) and size 10, because the next
    // card's ascent differs between them.
    for (const char* chosen : {"", "10"}) {
        centre.txtPrintFont->SetText(chosen);
        for (fw::PushButton* frmBuild::*side : {&frmBuild::cmdFlash1, &frmBuild::cmdFlash2}) {
            Printer().Clear();
            (centre.*side)->Push();
            const fw::RecordedJob& job = Printer().LastJob();
            ASSERT_EQ(job.texts.size(), 4u);
            EXPECT_EQ(job.pages, 1);
            for (int card = 0; card < 4; ++card) {
                const fw::PrintedText& t = job.texts[card];
                SCOPED_TRACE(std::string("size \"") + chosen + "\" card " + std::to_string(card));
                const QStringList lines = fw::WrapText(t.text, t.wrapWidth, width);
                // y is the first line's baseline, and each later line adds 8. A 2-point descent
                // follows the last line: 20 lines at y 75 end at 75 + 152 + 2 = 229.
                const int lastDescent = t.y + (int(lines.size()) - 1) * 8 + 2;
                if (card < 3) {
                    const fw::PrintedText& next = job.texts[card + 1];
                    // A size of 0 means the default, whose ascent is 12. Otherwise the ascent
                    // equals the size.
                    const int nextTop = next.y - (next.size > 0 ? int(next.size) : 12);
                    EXPECT_LE(lastDescent + 2, nextTop) << "a clear gap above the next card";
                } else {
                    // The fourth card has no card below it and is only bounded by the page.
                    EXPECT_LE(lastDescent, 756) << "on the page";
                }
                if (card == 0 || card == 3) {
                    EXPECT_EQ(t.size, 6);
                    EXPECT_GE(lines.size(), 19) << "as much as the card holds";
                    ASSERT_TRUE(t.text.endsWith("...")) << "the text goes on";
                    EXPECT_LE(width(lines.back()), t.wrapWidth);
                    // Without its dots, the clipped text joined at its wrap points must be the
                    // start of the original.
                    EXPECT_TRUE(tooLong.startsWith(lines.join(QLatin1Char(' ')).chopped(3))) << "the text's beginning";
                } else {
                    EXPECT_FALSE(t.text.endsWith("...")) << "a side that fits is drawn as it is";
                }
            }
        }
    }
}

// A clipped side's last line gives up whole characters as users see them
// for its "...": never a dangling joiner, an emoji without its tone, half a
// flag or a letter without its marks.
TEST_F(Flashcards, AClippedSideEndsBetweenCharactersAsUsersSeeThem)
{
    struct Case {
        const char* what;
        QString character;
    };
    const std::vector<Case> cases = {
        {"a family joined by zero-width joiners", QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"an emoji with its skin tone", QString::fromUtf8("\U0001F44D\U0001F3FD")},
        {"flags after an emoji", QString::fromUtf8("\U0001F467\U0001F1E9\U0001F1EA\U0001F1FA\U0001F1F8")},
        {"a letter with two marks", QString::fromUtf8("e\u0301\u0323")},
    };
    // At size 6 a unit is 3 wide: 96 units a line.
    const auto width = [](const QString& text) { return int(text.size()) * 3; };
    // Each a word of such characters, far longer than its card holds: the
    // wrap cuts it into full lines.
    QStringList texts;
    test_support::BankBuilder bank;
    for (const Case& c : cases) {
        QString text;
        // The character is repeated up to at least 3000 units, far more than a card holds at size
        // 6.
        while (text.size() < 3000)
            text += c.character;
        texts << text;
        bank.Question("Cards", text, "A");
    }
    WriteBank(bank);
    OpenCentre("Cards").cmdFlash1->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    ASSERT_EQ(job.texts.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QString& text = texts[int(i)];
        const fw::PrintedText& t = job.texts[i];
        ASSERT_TRUE(t.text.endsWith("...")) << "clipped";
        ASSERT_EQ(t.size, 6) << "the width measured here is that of size 6";
        // The side is drawn as its lines joined by CR; find them in the text.
        const QStringList lines = t.text.split(QLatin1Char('\r'));
        ASSERT_GE(lines.size(), 2);
        qsizetype at = 0;
        // Every full line must be the next slice of the original text, and `at` moves past it.
        for (const QString& line : lines.mid(0, lines.size() - 1)) {
            ASSERT_EQ(text.mid(at, line.size()), line);
            at += line.size();
        }
        const QString last = lines.back().chopped(3);
        ASSERT_EQ(text.mid(at, last.size()), last) << "the text's beginning";
        const qsizetype end = at + last.size();
        // The clipped end must fall on one of these boundaries. An end inside a joined emoji, a
        // flag pair or a letter with marks would be missing from the list.
        const QList<qsizetype> boundaries = fw::CharacterBoundaries(text);
        const auto cut = std::find(boundaries.begin(), boundaries.end(), end);
        ASSERT_NE(cut, boundaries.end()) << "the last line ends between two characters, at " << end;
        EXPECT_LE(width(lines.back()), t.wrapWidth);
        // The clipped side ends before the text does, so `cut` is never the last boundary and `cut
        // + 1` is valid.
        const QString nextCharacter = text.mid(end, *(cut + 1) - end);
        // Adding one more whole character before the dots would overflow the line. The clip
        // therefore gave up as little as possible.
        EXPECT_GT(width(last + nextCharacter + "..."), t.wrapWidth) << "no more given up than the dots need";
    }
}

TEST_F(Flashcards, APrintoutLeavesTheTestWindowWhereItStoodAndACancelPrintsNothing)
{
    frmBuild& centre = OpenCentre("Alpha");
    Test().ShowPosition(3);
    // The cancelled first press prints nothing. The second press starts at the set's first card
    // even though the test window shows question 3.
    Printer().AnswerCancel();
    centre.cmdFlash1->Push();
    EXPECT_TRUE(Printer().Jobs().empty());
    centre.cmdFlash2->Push();
    EXPECT_EQ(Printer().LastJob().texts.front().text, "Alpha question 1 A") << "the set's first card comes first";
    // Neither printout moves the test window away from question 3.
    EXPECT_EQ(Test().txtSet->Text(), "3");
    EXPECT_EQ(Test().txtQuestion->Text(), "Alpha question 3");
}

TEST_F(Flashcards, HelpSpeaksTheDirectionsAndStopCutsThemOff)
{
    frmBuild& centre = OpenCentre("Alpha");
    fw::RecordingSpeech& speech = services_->speech;
    speech.Clear();
    centre.cmdRead->Push();
    // The directions are spoken as five separate utterances, none of which interrupts the one
    // before it.
    ASSERT_EQ(speech.Calls().size(), 5u);
    EXPECT_TRUE(speech.Calls()[0].text.startsWith("When making flashcards it is important"));
    EXPECT_EQ(speech.Calls()[2].text.left(7), " Place ");
    EXPECT_EQ(speech.Calls()[4].text, "Print side two.  You paper should be in the correct order.");
    for (const auto& call : speech.Calls())
        EXPECT_FALSE(call.interrupt);
    EXPECT_EQ(centre.cmdRead->Caption(), "Stop");

    speech.Clear();
    // While speaking, the button reads "Stop". Pressing it sends a single space with interrupt
    // set, which cuts off the directions, and the caption returns to "Help".
    centre.cmdRead->Push();
    EXPECT_EQ(speech.Calls(), (std::vector<fw::Utterance>{{" ", true}}));
    EXPECT_EQ(centre.cmdRead->Caption(), "Help");
}

} // namespace
} // namespace printing_test
