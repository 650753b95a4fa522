# The string literals of a C++ source, as the check that looks for SQL reads
# them (include() it): whole-line comments left out, raw strings made plain,
# escaped quotes and character literals' quotes dropped, and the pieces of
# one statement (adjacent literals, literals joined by +) made one string.
# Semicolons and brackets would split or join CMake's list of literals: a
# bracket becomes a backquote.

# A string literal's opening, also inside Qt's string makers.
set(opening "((QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString)[ \t]*\\()?[ \t]*\"")

# A raw string literal becomes a plain one without the quotes inside it.
function(plain_raw_strings text_var)
    set(text "${${text_var}}")
    set(done "")
    while(text MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R\"([^ ()\\\t\n\"]*)\\(")
        set(delimiter "${CMAKE_MATCH_3}")
        string(FIND "${text}" "${CMAKE_MATCH_0}" at)
        string(LENGTH "${CMAKE_MATCH_0}" opening_length)
        math(EXPR body_at "${at} + ${opening_length}")
        string(SUBSTRING "${text}" 0 ${body_at} head)
        string(SUBSTRING "${text}" ${body_at} -1 rest)
        string(FIND "${rest}" ")${delimiter}\"" end)
        if(end EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${end} body)
        string(LENGTH ")${delimiter}\"" closing_length)
        math(EXPR after "${end} + ${closing_length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        string(REGEX REPLACE "(u8|u|U|L)?R\"[^(]*\\($" "" head "${head}")
        string(REPLACE "\"" " " body "${body}")
        string(REPLACE "\\" " " body "${body}")
        string(APPEND done "${head}\"${body}\"")
        set(text "${rest}")
    endwhile()
    set(${text_var} "${done}${text}" PARENT_SCOPE)
endfunction()

# source_literals(<text> <out_var>): the literals of <text>, each with its quotes.
function(source_literals text out_var)
    string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" text "${text}")
    plain_raw_strings(text)
    string(REPLACE "\\\\" "" text "${text}")
    string(REPLACE "\\\"" "" text "${text}")
    string(REPLACE "'\"'" "" text "${text}")
    string(REPLACE ";" " " text "${text}")
    string(REGEX REPLACE "[][]" "`" text "${text}")
    string(REGEX REPLACE "\"[ \t\r\n]*(\\)[ \t\r\n]*)?(\\+[ \t\r\n]*)?${opening}" "" text "${text}")
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${text}")
    set(${out_var} "${literals}" PARENT_SCOPE)
endfunction()
