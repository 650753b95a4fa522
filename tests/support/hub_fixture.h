#pragma once
// A hub on a real question database in a sandbox, both menu bars handed
// over as the shell hands them over, and a second connection for the tests
// to arrange and check rows.
#include "contents/frm_contents.h"
#include "db/database.h"
#include "tests/support/bank_builder.h"
#include "tests/support/sandbox_test.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace hub_test {

using test_support::Bank;

class HubTest : public test_support::SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tests' own connection (made on first use).
    db::Database& Db();

    frmContents& Hub();
    frmMain& TestWindow();

    // Clicks the first list row with that text.
    void Choose(const QString& chapter);
    QStringList ListRows(const fw::Listbox* list) const;

    // Sets columns of one question, found by its text.
    void SetQuestion(const QString& question, const QString& column, const QString& value);
    // The first column of the first row of a query.
    QString Scalar(const QString& sql, const db::Values& values = {});
    int CountWhere(const QString& sql, const db::Values& values = {});
    // Questions and Chapters rows of one chapter name, matched exactly.
    int QuestionsOf(const QString& chapter);
    int ChapterRows(const QString& chapter);
    QStringList StoredChapters();

    std::unique_ptr<db::Database> db_;
};

// The hub on a bank of two chapters: Anatomy (3 questions), Cardiology (2).
class TwoChapterHubTest : public HubTest {
protected:
    void SetUp() override;
};

} // namespace hub_test
