#pragma once
#include "tests/support/sandbox_test.h"

#include <QString>
#include <QTemporaryDir>

// Window tests of the shell: a sandbox whose Documents hold the sample
// question database (the table of contents opens it) and a speller that
// knows no dictionary yet.
class ShellTest : public test_support::SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a small JPEG into the resources folder under that name.
    void PutPicture(const QString& file);
    // Puts a (silent) start-up sound beside the program.
    void PutStartUpSound() const;
    // Points Documents at a folder without a question database.
    void UseEmptyDocuments();

    QTemporaryDir emptyDocuments_;
};
