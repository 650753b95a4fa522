#include "db/unicode_upper.h"

#include <QString>
#include <sqlite3.h>

namespace db::detail {

namespace {

void UnicodeUpper(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* argument = arguments[0];
    if (sqlite3_value_type(argument) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* text = sqlite3_value_text(argument);
    const int length = sqlite3_value_bytes(argument);
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }

    bool ascii = true;
    bool lower = false;
    for (int i = 0; i < length && ascii; ++i) {
        ascii = text[i] < 0x80;
        lower = lower || (text[i] >= 'a' && text[i] <= 'z');
    }

    // The common cases are done on the bytes without a round trip through
    // UTF-16, and handed over as transient text: SQLite copies it into the
    // result's own buffer, which it keeps from row to row, so a scan that
    // upper-cases a column allocates nothing per row.
    if (ascii && !lower) {
        sqlite3_result_text64(context, reinterpret_cast<const char*>(text), sqlite3_uint64(length), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        return;
    }
    if (ascii) {
        constexpr int kShort = 256;
        char shortText[kShort];
        char* upper = length <= kShort ? shortText : static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(length)));
        if (!upper) {
            sqlite3_result_error_nomem(context);
            return;
        }
        for (int i = 0; i < length; ++i) {
            const unsigned char c = text[i];
            upper[i] = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
        }
        sqlite3_result_text64(context, upper, sqlite3_uint64(length), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (upper != shortText)
            sqlite3_free(upper);
        return;
    }

    const QByteArray upper = QString::fromUtf8(reinterpret_cast<const char*>(text), length).toUpper().toUtf8();
    sqlite3_result_text64(context, upper.constData(), sqlite3_uint64(upper.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

int RegisterUnicodeUpper(sqlite3* handle)
{
    return sqlite3_create_function_v2(handle, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, &UnicodeUpper, nullptr, nullptr, nullptr);
}

} // namespace db::detail
