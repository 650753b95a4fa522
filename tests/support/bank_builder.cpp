#include "tests/support/bank_builder.h"

#include "db/bank_writer.h"
#include "db/database.h"

#include <QDir>
#include <QFileInfo>
#include <cassert>

namespace test_support {

db::BankQuestion MadeQuestion(const QString& chapter, const QString& text, const QString& answer)
{
    db::BankQuestion q;
    q.chapter = chapter;
    q.question = text;
    q.a = text + " A";
    q.b = text + " B";
    q.c = text + " C";
    q.d = text + " D";
    q.answer = answer;
    q.level = "1";
    q.memo = text + " memo";
    q.teach = text + " teach";
    return q;
}

BankBuilder::BankBuilder()
{
    content_.markRows = 50;
    content_.user = {"Ada", "Lovelace"};
}

BankBuilder::BankBuilder(db::BankContent content) : content_(std::move(content)) {}

BankBuilder& BankBuilder::Chapter(const QString& chapter, int count)
{
    for (int i = 1; i <= count; ++i)
        Question(chapter, chapter + " question " + QString::number(i));
    return *this;
}

BankBuilder& BankBuilder::Question(const QString& chapter, const QString& text, const QString& answer)
{
    return Question(MadeQuestion(chapter, text, answer));
}

BankBuilder& BankBuilder::Question(const db::BankQuestion& question)
{
    content_.questions.append(question);
    return *this;
}

BankBuilder& BankBuilder::Option(char letter, const QString& text)
{
    QString* options[] = {&Last().a, &Last().b, &Last().c, &Last().d};
    assert(letter >= 'A' && letter <= 'D');
    *options[letter - 'A'] = text;
    return *this;
}

BankBuilder& BankBuilder::Teach(const QString& text)
{
    Last().teach = text;
    return *this;
}

BankBuilder& BankBuilder::Term(const QString& term, const QString& definition, const QString& chapter)
{
    content_.terms.append({term, definition, chapter});
    return *this;
}

BankBuilder& BankBuilder::Review(const QString& title, const QString& text)
{
    content_.review = {title, text};
    return *this;
}

BankBuilder& BankBuilder::Marks(int rows)
{
    content_.markRows = rows;
    return *this;
}

BankBuilder& BankBuilder::User(const QString& first, const QString& surname)
{
    content_.user = {first, surname};
    return *this;
}

BankBuilder& BankBuilder::Setting(const QString& column, const QString& value)
{
    settings_.append({column, value});
    return *this;
}

bool BankBuilder::Write(const QString& path, QString* error) const
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error = "cannot make the folder of " + path;
        return false;
    }
    if (!db::WriteNewDatabase(path, content_, error))
        return false;
    if (settings_.isEmpty())
        return true;
    db::Database bank;
    bool stored = bank.Connect(path);
    // Column names are the tests' own constants.
    for (auto it = settings_.begin(); stored && it != settings_.end(); ++it)
        stored = bank.SQLExecute("UPDATE Settings1 SET \"" + it->first + "\" = ?", {it->second});
    if (!stored)
        *error = bank.ErrorMessage();
    return stored;
}

db::BankQuestion& BankBuilder::Last()
{
    assert(!content_.questions.isEmpty());
    return content_.questions.last();
}

BankBuilder Bank(const QList<std::pair<QString, int>>& chapters)
{
    BankBuilder bank;
    for (const auto& [chapter, count] : chapters)
        bank.Chapter(chapter, count);
    return bank;
}

} // namespace test_support
