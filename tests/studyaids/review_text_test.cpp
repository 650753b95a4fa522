// The reading window's review item in its three forms.
#include "tests/support/case_printer.h"
#include "studyaids/review_text.h"

#include <gtest/gtest.h>

namespace {

using review_text::Form;

// Review items use CR alone as their line break.
const QString CR = QStringLiteral("\r");

// Card fields in order: number "7", question "Q", options a to d, the answer letter, and the teach
// text. D and the teach text have defaults, so most cases vary only the answer.
review_text::Card Card(const QString& answer, const QString& d = "d", const QString& teach = "")
{
    return {"7", "Q", "a", "b", "c", d, answer, teach};
}

struct ItemCase {
    const char* what;
    Form form;
    review_text::Card card;
    QString item;
};
using test_support::PrintTo;

// Each case names itself in its first field, which the failure message prints.
class ReviewItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ReviewItem, IsMadeAsTheFormSays)
{
    const ItemCase& c = GetParam();
    EXPECT_EQ(review_text::Item(c.form, c.card), c.item) << c.what;
}

// The all-answers form lists options A to C the same way each time; each case appends its own D
// line because the D text varies.
const QString kOptions = "A) a " + CR + "B) b " + CR + "C) c " + CR;

// Shown rules: the numbered and all-answers forms prefix "7) ". The answer letter matches in
// either case. A D reading "All the above." or "All of the above.", with its full stop, stands for
// all four, which are listed with the last one lacking its trailing space. An empty or unknown
// letter adds no answer line, and a teach text ends the item with three CRs.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReviewItem,
    ::testing::Values(
        ItemCase{"numbered, B", Form::kNumbered, Card("B"), "7) Q " + CR + CR + "b " + CR + CR},
        ItemCase{"plain, B", Form::kPlain, Card("B"), "Q " + CR + CR + "b " + CR + CR},
        ItemCase{"all answers, B", Form::kAllAnswers, Card("B"),
                 "7) Q " + CR + CR + kOptions + "D) d " + CR + CR + "b " + CR + CR},
        ItemCase{"a letter in lower case", Form::kNumbered, Card("c"), "7) Q " + CR + CR + "c " + CR + CR},
        ItemCase{"an ordinary D", Form::kPlain, Card("D"), "Q " + CR + CR + "d " + CR + CR},
        ItemCase{"d in lower case standing for all", Form::kPlain, Card("d", "All the above."),
                 "Q " + CR + CR + "a " + CR + "b " + CR + "c " + CR + "All the above." + CR + CR},
        ItemCase{"D standing for all", Form::kNumbered, Card("D", "All the above."),
                 "7) Q " + CR + CR + "a " + CR + "b " + CR + "c " + CR + "All the above." + CR + CR},
        ItemCase{"D standing for all, the other wording", Form::kPlain, Card("D", "All of the above."),
                 "Q " + CR + CR + "a " + CR + "b " + CR + "c " + CR + "All of the above." + CR + CR},
        ItemCase{"without its full stop D is an ordinary option", Form::kPlain, Card("D", "All of the above"),
                 "Q " + CR + CR + "All of the above " + CR + CR},
        ItemCase{"all answers: D standing for all is said once more", Form::kAllAnswers, Card("D", "All the above."),
                 "7) Q " + CR + CR + kOptions + "D) All the above. " + CR + CR + "All the above. " + CR + CR},
        ItemCase{"no answer letter", Form::kNumbered, Card(""), "7) Q " + CR + CR},
        ItemCase{"a letter outside A to D", Form::kAllAnswers, Card("E"),
                 "7) Q " + CR + CR + kOptions + "D) d " + CR + CR},
        ItemCase{"a teach text ends the item", Form::kNumbered, Card("A", "d", "T"),
                 "7) Q " + CR + CR + "a " + CR + CR + "T" + CR + CR + CR},
        ItemCase{"a teach text in the plain form", Form::kPlain, Card("A", "d", "T"),
                 "Q " + CR + CR + "a " + CR + CR + "T" + CR + CR + CR}));

} // namespace
