// The statistics of a bank whose file keeps its texts in UTF-16, as any
// SQLite tool may make it: the whole bank's list of wrongly answered
// questions reads every text as record sets read it (no NUL after each
// character), and a mark stored as a BLOB counts only where record sets read
// it as the mark, in the file's encoding.
#include "tests/support/hub_fixture.h"

namespace hub_test {
namespace {

struct EncodingCase {
    const char* encoding;
    const char* markWithOddByte; // "X" and one byte more: record sets read the whole code units, "X"
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.encoding;
}

const QString kQ1 = QStringLiteral("\u00D6dem und \u00C4rger");
// Written with a byte order mark at its start, and a surrogate pair; read
// without the mark.
const QString kQ2Written = QStringLiteral("\uFEFFHerz \U0001FAC0 Kammer");
const QString kQ2 = QStringLiteral("Herz \U0001FAC0 Kammer");
const QString kQ3 = QStringLiteral("Anatomy question 3");
const QString kLunge = QStringLiteral("Lunge \u00FC");
const QString kC1 = QStringLiteral("Cardiology question 1");
const QString kC2 = QStringLiteral("Cardiology question 2");

class Utf16BankStatistics : public HubTest, public ::testing::WithParamInterface<EncodingCase> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(test_support::BankBuilder()
                      .Question("Anatomy", kQ1)
                      .Question("Anatomy", kQ2Written)
                      .Question("Anatomy", kQ3)
                      .Chapter("Cardiology", 2)
                      .TextEncoding(QString::fromLatin1(GetParam().encoding)));
        ASSERT_EQ(Scalar("PRAGMA encoding"), QString::fromLatin1(GetParam().encoding));
    }

    // The cell of one question set to an SQL constant, the test's own.
    void SetCell(const QString& question, const char* column, const QString& constant)
    {
        const QString row = Scalar("SELECT rowid FROM Questions WHERE Question = ?", {question});
        ASSERT_FALSE(row.isEmpty()) << question.toStdString();
        ASSERT_TRUE(Db().SQLExecute(
            QStringLiteral("UPDATE Questions SET \"%1\" = %2 WHERE rowid = ?").arg(QString::fromLatin1(column), constant),
            {row}))
            << Db().ErrorMessage().toStdString();
    }

    void ExpectShown(const QString& chapter, const QStringList& wrong, const char* answered, const char* unanswered)
    {
        frmContents& hub = Hub();
        SCOPED_TRACE(chapter.toStdString());
        QStringList rows;
        for (const QString& text : wrong)
            rows << text << "";
        EXPECT_EQ(ListRows(hub.List2), rows);
        EXPECT_EQ(hub.txtN->Text(), QString::number(wrong.size()));
        EXPECT_EQ(hub.txtCC->Text(), answered);
        EXPECT_EQ(hub.txtUn->Text(), unanswered);
    }
};

TEST_P(Utf16BankStatistics, CountAndListAsRecordSetsReadTheCells)
{
    SetCell(kQ1, "X", "'X'");
    SetCell(kQ1, "Remember", "'X'");
    SetCell(kQ2Written, "X", "CAST('x' AS BLOB)"); // the file's two bytes of "x"
    SetCell(kQ2Written, "Remember", "CAST('X' AS BLOB)");
    SetCell(kQ3, "X", "'x'");
    SetCell(kQ3, "Remember", "x'52'"); // one byte: no whole character, no mark
    SetCell(kQ3, "Question", "CAST('" + kLunge + "' AS BLOB)");
    SetCell(kC1, "X", QString::fromLatin1(GetParam().markWithOddByte));
    SetCell(kC1, "Remember", "CAST('r' AS BLOB)");
    SetCell(kC2, "X", "x'58'"); // one byte, the UTF-8 "X": no mark here

    frmContents& hub = Hub();
    hub.Reset->Raise("MouseDown");
    ExpectShown("All", {kQ1, kQ2, kLunge, kC1}, "2", "2");
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 5 questions.")) << hub.staCount->Text().toStdString();
    // A chapter's figures come from its rows read through a record set.
    Choose("Anatomy");
    ExpectShown("Anatomy", {kQ1, kQ2, kLunge}, "2", "0");
    Choose("Cardiology");
    ExpectShown("Cardiology", {kC1}, "0", "2");
    EXPECT_TRUE(Modal().Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, Utf16BankStatistics,
                         ::testing::Values(EncodingCase{"UTF-16le", "x'580000'"},
                                           EncodingCase{"UTF-16be", "x'005800'"}),
                         [](const ::testing::TestParamInfo<EncodingCase>& info) {
                             return QString::fromLatin1(info.param.encoding).remove('-').toStdString();
                         });

} // namespace
} // namespace hub_test
