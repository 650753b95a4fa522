/*
 * Builds a made-up bank in memory. A negative question count becomes zero, and chapters are
 * clamped to between one and the question count. Each question's chapter, texts, answer letter,
 * level and optional note and teach text follow from its index alone.
 */
#include "db/generated_bank.h"

#include <algorithm>

namespace db {

BankContent GeneratedBank(int questions, int chapters)
{
    static const QString kLetters[] = {"A", "B", "C", "D"};
    BankContent content;
    questions = std::max(questions, 0);
    chapters = std::clamp(chapters, 1, std::max(questions, 1));
    content.questions.reserve(questions);
    for (int i = 0; i < questions; ++i) {
        // Contiguous blocks, so every chapter's questions sit together.
        const int chapter = int(qint64(i) * chapters / std::max(questions, 1)) + 1;
        const QString number = QString::number(i + 1);
        BankQuestion q;
        q.chapter = QStringLiteral("Chapter %1").arg(chapter);
        q.question = QStringLiteral("Generated question %1: which of the four options below is the one marked as "
                                    "correct for this item of chapter %2?")
                         .arg(number)
                         .arg(chapter);
        q.a = QStringLiteral("Option A of question %1").arg(number);
        q.b = QStringLiteral("Option B of question %1").arg(number);
        q.c = QStringLiteral("Option C of question %1").arg(number);
        q.d = QStringLiteral("Option D of question %1").arg(number);
        // Answers cycle A to D by index; indexes divisible by three get level 1, the rest level 2.
        q.answer = kLetters[i % 4];
        q.level = i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("2");
        if (i % 5 == 0)
            q.memo = QStringLiteral("A note for question %1.").arg(number);
        if (i % 7 == 0)
            q.teach = QStringLiteral("A teach text for question %1, a few sentences long, explaining the answer.")
                          .arg(number);
        content.questions.append(q);
    }
    content.review = {QStringLiteral("Chapter 1"), QStringLiteral("A review of chapter 1.")};
    content.markRows = questions;
    return content;
}

} // namespace db
