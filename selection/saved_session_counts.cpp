#include "selection/saved_session_counts.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "framework/text.h"
#include "session/kept_marks.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <vector>

namespace selection {

namespace {

// The question a copy's key names, when the key is a plain number as the
// save writes it (no sign, no leading zero): other text names no question.
QString KeyNamedBy(const QString& copy)
{
    return QStringLiteral("CASE WHEN %1.Clone GLOB '[1-9]*' AND %1.Clone NOT GLOB '*[^0-9]*' AND "
                          "length(%1.Clone) <= 18 THEN CAST(%1.Clone AS INTEGER) END")
        .arg(copy);
}

// Whether the question `question` holds the copy's text, answer and options
// as the copy keeps them; NULL where either lacks one.
QString HoldsCopy(const QString& question, const QString& copy)
{
    QStringList same;
    for (const char* column : {"Question", "Answer", "A", "B", "C", "D"})
        same.append(QStringLiteral("%1.\"%3\" = %2.\"%3\"").arg(question, copy, QLatin1String(column)));
    return same.join(QStringLiteral(" AND "));
}

// A question as a copy keeps it: its texts trimmed, as the save wrote them.
QString Fingerprint(const db::RecordSet& row, int first)
{
    QStringList parts;
    for (int column = first; column < first + 6; ++column)
        parts.append(fw::Trim(row.IdxField(column).StringValue()));
    return parts.join(QChar(0x1f));
}

struct Copy {
    int position;
    bool answered;
    QString fingerprint, qnum, call, chapter;
};

struct Candidate {
    QString key, qnum, call;
};

// The bank's questions, as a copy whose key is not taken looks for its own.
struct BankQuestions {
    QHash<QString, QList<Candidate>> byText;
    QHash<QString, QStringList> byChapterAndNumber;
};

QString ChapterAndNumber(const QString& chapter, const QString& number)
{
    return chapters::NameInAnyCapitals(chapter) + QChar(0x1f) + number;
}

// The select made, refused or not; `read` filled when it was not.
db::Selected ReadBank(db::Database& database, BankQuestions& read)
{
    const chapters::Statement select =
        chapters::Statement(QStringLiteral("SELECT ID, Question, Answer, A, B, C, D, QNUM, Call, "))
            .ChapterColumn()
            .Then(QStringLiteral(" FROM Questions ORDER BY ID"));
    const db::Selected bank = database.SQLSelect(select.Sql(), select.Values());
    db::RecordSet questions;
    if (!bank.Into(questions))
        return bank;
    for (; !questions.AtEOF(); questions.MoveNext()) {
        const QString key = questions.IdxField(1).StringValue();
        const QString qnum = fw::Trim(questions.IdxField(8).StringValue());
        read.byText[Fingerprint(questions, 2)].append({key, qnum, fw::Trim(questions.IdxField(9).StringValue())});
        read.byChapterAndNumber[ChapterAndNumber(questions.IdxField(10).StringValue(), qnum)].append(key);
    }
    return bank;
}

// The key of the one question the copy names, or none: the question of its
// text, options and answer (by its numbers when several read the same); else,
// for a question edited since the save, the one of its chapter and number.
QString KeyNamed(const BankQuestions& bank, const Copy& copy)
{
    const QList<Candidate> found = bank.byText.value(copy.fingerprint);
    if (found.size() == 1)
        return found.first().key;
    QString key;
    for (const Candidate& candidate : found)
        if (candidate.qnum == copy.qnum && candidate.call == copy.call) {
            if (!key.isEmpty())
                return QString(); // alike in every way: none is named
            key = candidate.key;
        }
    if (!found.isEmpty())
        return key;
    const QStringList numbered = bank.byChapterAndNumber.value(ChapterAndNumber(copy.chapter, copy.qnum));
    return numbered.size() == 1 ? numbered.first() : QString();
}

} // namespace

db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark)
{
    // The keys of the answered copies whose question holds them, and how many
    // copies have no such key: one row, however large the session, so that a
    // session whose keys all hold costs a look-up of each copy's question.
    const db::Selected selected = database.SQLSelect(
        QStringLiteral("SELECT group_concat(CASE WHEN c.XX = ? THEN q.ID END, char(31)), "
                       "count(CASE WHEN q.ID IS NULL THEN 1 END) "
                       "FROM Clone AS c LEFT JOIN Questions AS q ON q.ID = %1 AND %2 "
                       "WHERE UPPER(c.Bookmark) = UPPER(?)")
            .arg(KeyNamedBy(QStringLiteral("c")), HoldsCopy(QStringLiteral("q"), QStringLiteral("c"))),
        {kept_marks::kRunning, bookmark});
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    StoredCounts counts;
    const QString keys = rows.AtEOF() ? QString() : rows.IdxField(1).StringValue();
    for (const QStringView key : QStringView(keys).split(QChar(31), Qt::SkipEmptyParts))
        counts.keys.insert(key.toString());
    if (rows.AtEOF() || rows.IdxField(2).StringValue().toInt() == 0)
        return counts;

    // The other copies: saved without a key (by an earlier version), with a
    // key of no question or of another one (an earlier version gave a
    // deleted question's key again), or of a question edited since. Their
    // positions in the session, their texts, and what their key names.
    const chapters::Statement others =
        chapters::Statement(QStringLiteral("SELECT c.*, k.ID, k.Question, k.Answer, k.A, k.B, k.C, k.D FROM "
                                           "(SELECT row_number() OVER (ORDER BY rowid) AS pos, XX = ?, Question, "
                                           "Answer, A, B, C, D, QNUM, Call, "),
                            {kept_marks::kRunning})
            .ChapterColumn()
            .Then(QStringLiteral(", Clone FROM Clone WHERE UPPER(Bookmark) = UPPER(?)) AS c "
                                 "LEFT JOIN Questions AS k ON k.ID = %1 "
                                 "WHERE k.ID IS NULL OR NOT coalesce(%2, 0) ORDER BY c.pos")
                      .arg(KeyNamedBy(QStringLiteral("c")), HoldsCopy(QStringLiteral("k"), QStringLiteral("c"))),
                  {bookmark});
    const db::Selected otherRows = database.SQLSelect(others.Sql(), others.Values());
    if (!otherRows.Into(rows))
        return otherRows;
    // Copies whose question holds them but for spaces around a text keep
    // their key; the rest look for their question in the bank, read once.
    std::vector<Copy> unkeyed;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const Copy copy{rows.IdxField(1).StringValue().toInt(),
                        rows.IdxField(2).StringValue() == QLatin1String("1"),
                        Fingerprint(rows, 3),
                        fw::Trim(rows.IdxField(9).StringValue()),
                        fw::Trim(rows.IdxField(10).StringValue()),
                        rows.IdxField(11).StringValue()};
        const QString named = rows.IdxField(13).StringValue();
        if (!named.isEmpty() && Fingerprint(rows, 14) == copy.fingerprint) {
            counts.keysOfCopies.insert(copy.position, named);
            if (copy.answered)
                counts.keys.insert(named);
        } else {
            unkeyed.push_back(copy);
        }
    }
    if (unkeyed.empty())
        return counts;
    BankQuestions bank;
    if (const db::Selected read = ReadBank(database, bank); read.Failed())
        return read;
    for (const Copy& copy : unkeyed) {
        const QString key = KeyNamed(bank, copy);
        counts.keysOfCopies.insert(copy.position, key);
        if (!copy.answered)
            continue;
        if (key.isEmpty())
            counts.keylessPositions.insert(copy.position);
        else
            counts.keys.insert(key);
    }
    return counts;
}

} // namespace selection
