cmake_minimum_required(VERSION 3.25)
# The chapter-condition test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# Which questions belong to a chapter is decided in one place,
# chapters/chapter_queries.cpp (chapters::QuestionsOfRow and its row-id
# form): a twin in other capitals keeps its own questions. Any other
# comparison of a Chapter column written in SQL would match both twins, or
# neither. Fails on every such comparison outside that file, in the program's
# folders (tests and benchmarks may count by hand): the column, by any table
# or alias prefix, quoted, in brackets or in backquotes, inside any
# parentheses (UPPER, LOWER, TRIM, INSTR ... of it in any capitals, nested or
# not, or an IN list) or beside a comparison (=, ==, <>, !=, <, >, LIKE, GLOB,
# MATCH, REGEXP, IN, IS, NOT, BETWEEN, COLLATE, CASE, WHEN, ||) on either
# side, also in a raw string or in a statement whose string is split across
# lines or joined by +. The column list of an INSERT and setting the column
# (SET Chapter = ?) are no comparisons. SQL built from the column's name in
# code (questions::Chapter.Name()) fails too. Lines that start a // comment
# are skipped.
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

# The column, once the literal is upper-cased and its brackets are backquotes.
set(column "([A-Z_][A-Z0-9_]*[.])?[\"`]?CHAPTER[\"`]?")
# Where a marked column (@) stands beside a comparison.
set(word_end "([^A-Z0-9_]|$)")
set(after_column "@[ \t]*(=|<|>|!|[|][|]|(LIKE|GLOB|MATCH|REGEXP|IN|IS|NOT|BETWEEN|COLLATE|WHEN)${word_end})")
set(before_column "(=|<|>|[|][|]|(^|[^A-Z0-9_])(LIKE|GLOB|MATCH|REGEXP|IS|NOT|BETWEEN|CASE|WHEN))[ \t]*@")
set(between_and "BETWEEN[^@]*AND[ \t]*@")
# Inside parentheses: every group without the column is folded to #, so an
# open parenthesis left before the column holds it.
set(in_parentheses "[(][^()]*@")
# The column's name taken in code to build a statement.
set(by_name "::[ \t]*Chapter[ \t]*(,[^;()]*)?[)]?[ \t]*[.][ \t]*Name[ \t]*[(]")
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

set(faults)
foreach(folder IN LISTS ZELTMARK_FOLDERS)
    file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${folder}/*.cpp ${ZELTMARK_SCAN_DIR}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
        if(relative STREQUAL "chapters/chapter_queries.cpp")
            continue()
        endif()
        file(READ ${source} text)
        if(NOT text MATCHES "[Cc][Hh][Aa][Pp][Tt][Ee][Rr]")
            continue()
        endif()
        # Whole-line comments go first; then raw strings become plain ones,
        # and the quotes of character literals and escaped quotes go, so that
        # what remains pairs its quotes. Semicolons and brackets would split
        # or join CMake's list of literals: a bracket becomes a backquote.
        string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" text "${text}")
        if(text MATCHES "${by_name}")
            list(APPEND faults "${relative}: compares a chapter by hand: builds SQL from the column's name")
        endif()
        plain_raw_strings(text)
        string(REPLACE "\\\\" "" text "${text}")
        string(REPLACE "\\\"" "" text "${text}")
        string(REPLACE "'\"'" "" text "${text}")
        string(REPLACE ";" " " text "${text}")
        string(REGEX REPLACE "[][]" "`" text "${text}")
        # Pieces of one statement become one string: adjacent literals, and
        # literals joined by + (with the closing of a string maker between).
        string(REGEX REPLACE "\"[ \t\r\n]*(\\)[ \t\r\n]*)?(\\+[ \t\r\n]*)?${opening}" "" text "${text}")
        string(REGEX MATCHALL "\"[^\"]*\"" literals "${text}")
        foreach(literal IN LISTS literals)
            string(TOUPPER "${literal}" sql)
            if(NOT sql MATCHES "CHAPTER")
                continue()
            endif()
            # An INSERT's column list names the columns it fills.
            string(REGEX REPLACE "(INTO[ \t]+[^ \t(]+)[ \t]*[(][^()]*[)]" "\\1" sql "${sql}")
            # Setting the column, before the statement's WHERE.
            string(FIND "${sql}" "WHERE" where)
            if(where EQUAL -1)
                set(head "${sql}")
                set(tail "")
            else()
                string(SUBSTRING "${sql}" 0 ${where} head)
                string(SUBSTRING "${sql}" ${where} -1 tail)
            endif()
            if(head MATCHES "(^|[^A-Z0-9_])SET[^A-Z0-9_]")
                string(REGEX REPLACE "(SET|,)[ \t]*${column}[ \t]*=" "\\1 ASSIGNED =" head "${head}")
            endif()
            set(sql " ${head}${tail} ")
            string(REGEX REPLACE "([^A-Z0-9_.])${column}([^A-Z0-9_]|$)" "\\1@\\3" sql "${sql}")
            if(NOT sql MATCHES "@")
                continue()
            endif()
            set(folded "")
            while(NOT folded STREQUAL sql)
                set(folded "${sql}")
                string(REGEX REPLACE "[(][^()@]*[)]" "#" sql "${sql}")
            endwhile()
            if(sql MATCHES "${in_parentheses}" OR sql MATCHES "${after_column}" OR sql MATCHES "${before_column}"
               OR sql MATCHES "${between_and}")
                string(REGEX REPLACE "[ \t\r\n]+" " " shown "${literal}")
                list(APPEND faults "${relative}: compares a chapter by hand: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
