#pragma once
#include <QList>
#include <QString>

namespace db {

// One question as it goes into a new database. QNUM (its number in the
// chapter) and Call (its number in the bank) come from its place in the list.
struct BankQuestion {
    QString chapter;
    QString question;
    QString a;
    QString b;
    QString c;
    QString d;
    QString answer; // "A" to "D"
    QString level;  // FF: "1" or "2"
    QString memo;
    QString teach;
};

struct GlossaryTerm {
    QString term;
    QString definition;
    QString chapter;
};

// The chapter review kept in the first Recall row: its title and its text.
struct ChapterReview {
    QString title;
    QString text;
};

// The name printed on the test report (Settings1.First and Settings1.User).
struct UserName {
    QString first;
    QString surname;
};

// Everything a new question database holds besides its fixed seed rows.
// Questions are kept grouped by chapter; each chapter's Chapters row is
// written in the order its first question appears.
struct BankContent {
    QList<BankQuestion> questions;
    QList<GlossaryTerm> terms;
    ChapterReview review;
    int markRows = 5000;
    UserName user;
};

} // namespace db
