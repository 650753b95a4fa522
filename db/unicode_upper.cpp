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
    for (int i = 0; i < length && ascii; ++i)
        ascii = text[i] < 0x80;

    if (ascii) {
        // The common case, done on the bytes without a round trip through UTF-16.
        char* upper = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(length) + 1));
        if (!upper) {
            sqlite3_result_error_nomem(context);
            return;
        }
        for (int i = 0; i < length; ++i) {
            const unsigned char c = text[i];
            upper[i] = char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
        }
        upper[length] = '\0';
        sqlite3_result_text64(context, upper, sqlite3_uint64(length), sqlite3_free, SQLITE_UTF8);
        return;
    }

    const QByteArray upper = QString::fromUtf8(reinterpret_cast<const char*>(text), length).toUpper().toUtf8();
    sqlite3_result_text64(context, upper.constData(), sqlite3_uint64(upper.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

int RegisterUnicodeUpper(sqlite3* handle)
{
    return sqlite3_create_function_v2(handle, "UPPER", 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, &UnicodeUpper, nullptr, nullptr, nullptr);
}

} // namespace db::detail
