#include "db/rowid_select.h"

#include <array>
#include <cstring>

namespace db::detail {

namespace {

// A minimal SQL scanner: it knows enough of the lexical rules (quotes,
// comments, brackets) to find the bare keywords at the top nesting level.
class Scanner {
public:
    explicit Scanner(const QByteArray& sql) : s_(sql.constData()), n_(sql.size()) {}

    // Moves to the next bare word at nesting depth 0 and returns its span;
    // false at the end of the text.
    bool NextTopLevelWord(qsizetype& start, qsizetype& end)
    {
        while (pos_ < n_) {
            const char c = s_[pos_];
            if (c == '-' && Peek(1) == '-') {
                while (pos_ < n_ && s_[pos_] != '\n')
                    ++pos_;
            } else if (c == '/' && Peek(1) == '*') {
                pos_ += 2;
                while (pos_ < n_ && !(s_[pos_] == '*' && Peek(1) == '/'))
                    ++pos_;
                pos_ += 2;
            } else if (c == '\'' || c == '"' || c == '`') {
                SkipQuoted(c, c);
            } else if (c == '[') {
                SkipQuoted('[', ']');
            } else if (c == '(') {
                ++depth_;
                ++pos_;
            } else if (c == ')') {
                --depth_;
                ++pos_;
            } else if (IsWordChar(c)) {
                const qsizetype wordStart = pos_;
                while (pos_ < n_ && IsWordChar(s_[pos_]))
                    ++pos_;
                if (depth_ == 0) {
                    start = wordStart;
                    end = pos_;
                    return true;
                }
            } else {
                ++pos_;
            }
        }
        return false;
    }

private:
    static bool IsWordChar(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' ||
            u >= 0x80;
    }
    char Peek(qsizetype ahead) const { return pos_ + ahead < n_ ? s_[pos_ + ahead] : '\0'; }
    void SkipQuoted(char open, char close)
    {
        ++pos_;
        while (pos_ < n_) {
            if (s_[pos_] == close) {
                // A doubled quote stands for itself inside the quotes.
                if (open == close && Peek(1) == close) {
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return;
            }
            ++pos_;
        }
    }

    const char* s_;
    qsizetype n_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

bool Is(const QByteArray& sql, qsizetype start, qsizetype end, const char* keyword)
{
    const auto length = qsizetype(std::strlen(keyword));
    return end - start == length && qstrnicmp(sql.constData() + start, keyword, size_t(length)) == 0;
}

bool IsWholeNumber(const QByteArray& sql, qsizetype start, qsizetype end)
{
    for (qsizetype i = start; i < end; ++i)
        if (sql[i] < '0' || sql[i] > '9')
            return false;
    return end > start;
}

} // namespace

QByteArray SelectWithRowid(const QByteArray& sql)
{
    Scanner scanner(sql);
    qsizetype start = 0;
    qsizetype end = 0;
    if (!scanner.NextTopLevelWord(start, end) || !Is(sql, start, end, "SELECT"))
        return {};

    qsizetype insertAt = end;
    bool first = true;
    bool afterOrder = false;
    bool inOrderBy = false;
    static constexpr std::array<const char*, 6> kRowsNotTheirOwn = {"DISTINCT", "GROUP",     "HAVING",
                                                                    "UNION",    "INTERSECT", "EXCEPT"};
    while (scanner.NextTopLevelWord(start, end)) {
        if (first && Is(sql, start, end, "ALL"))
            insertAt = end;
        first = false;
        for (const char* keyword : kRowsNotTheirOwn) {
            if (Is(sql, start, end, keyword))
                return {};
        }
        // "ORDER BY 2" counts result columns: a rowid put in front would
        // shift it, so such a select keeps its own text (and is read-only).
        if (inOrderBy && (Is(sql, start, end, "LIMIT") || Is(sql, start, end, "OFFSET")))
            inOrderBy = false;
        else if (inOrderBy && IsWholeNumber(sql, start, end))
            return {};
        inOrderBy = inOrderBy || (afterOrder && Is(sql, start, end, "BY"));
        afterOrder = Is(sql, start, end, "ORDER");
    }
    QByteArray withRowid = sql;
    withRowid.insert(insertAt, " _rowid_,");
    return withRowid;
}

} // namespace db::detail
