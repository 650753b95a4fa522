#pragma once
// A hub on a real question database: recorded services, a virtual clock,
// throw-away folders, both menu bars handed over as the shell hands them
// over, and a second connection for the tests to arrange and check rows.
#include "contents/frm_contents.h"
#include "db/bank_content.h"
#include "db/database.h"
#include "framework/recording_services.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace hub_test {

// One question of a hand-made bank.
db::BankQuestion Question(const QString& chapter, const QString& text);

// A bank of the given chapters, each with that many questions named
// "<chapter> question <n>".
db::BankContent Bank(const QList<std::pair<QString, int>>& chapters);

class HubTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString DatabasePath() const;
    // The sample bank as the installer makes it.
    void InstallSample();
    // A hand-made bank through the same writer.
    void WriteBank(const db::BankContent& content);
    // The tests' own connection (made on first use).
    db::Database& Db();

    frmContents& Hub();
    frmMain& TestWindow();
    fw::ScriptedModal& Modal() { return services_->modal; }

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

    std::unique_ptr<fw::RecordingServices> services_ = fw::UseRecordingServices();
    QTemporaryDir app_;
    QTemporaryDir documents_;
    std::unique_ptr<db::Database> db_;
};

} // namespace hub_test
