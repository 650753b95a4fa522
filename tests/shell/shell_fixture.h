#pragma once
#include "framework/recording_services.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Window tests of the shell: recorded services, timers on a virtual clock,
// the application folder and Documents in temporary folders, and the sample
// question database installed in Documents (the table of contents opens it).
class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // <app folder>/resources, <app folder>/splash1.aif and so on.
    QString AppPath(const QString& name) const;
    // Puts a small JPEG into the resources folder under that name.
    void PutPicture(const QString& file) const;
    // Puts a (silent) start-up sound beside the program.
    void PutStartUpSound() const;
    // Points Documents at a folder without a question database.
    void UseEmptyDocuments();

    std::unique_ptr<fw::RecordingServices> services_ = fw::UseRecordingServices();
    QTemporaryDir app_;
    QTemporaryDir emptyDocuments_;

    static QTemporaryDir* documents_;
};
