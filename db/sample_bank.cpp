/*
 * Builds the content a new bank starts with from the static sample tables, turning each UTF-8 C
 * string into a QString. Questions come from the general chapters and then the registry chapters,
 * each tagged with its chapter's name. The glossary terms, the chapter review, a fixed mark-row
 * count and the user's name follow.
 */
#include "db/sample_bank.h"

#include "db/sample_data.h"

namespace db {

namespace {

void AddChapters(std::span<const sample::Chapter> chapters, QList<BankQuestion>& questions)
{
    for (const sample::Chapter& chapter : chapters) {
        for (const sample::Question& q : chapter.questions) {
            questions.append({QString::fromUtf8(chapter.name), QString::fromUtf8(q.question), QString::fromUtf8(q.a),
                              QString::fromUtf8(q.b), QString::fromUtf8(q.c), QString::fromUtf8(q.d),
                              QString::fromUtf8(q.answer), QString::fromUtf8(q.level), QString::fromUtf8(q.memo),
                              QString::fromUtf8(q.teach)});
        }
    }
}

} // namespace

BankContent SampleBank(const UserName& user)
{
    BankContent content;
    // The general chapters go in first, so their questions come before the registry ones in the
    // list.
    AddChapters(sample::GeneralChapters(), content.questions);
    AddChapters(sample::RegistryChapters(), content.questions);
    for (const sample::Term& term : sample::Glossary()) {
        content.terms.append(
            {QString::fromUtf8(term.term), QString::fromUtf8(term.definition), QString::fromUtf8(term.chapter)});
    }
    content.review = {QString::fromUtf8(sample::kReviewTitle), QString::fromUtf8(sample::kReviewText)};
    content.markRows = 5000;
    content.user = user;
    return content;
}

} // namespace db
