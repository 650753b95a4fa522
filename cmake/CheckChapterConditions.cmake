cmake_minimum_required(VERSION 3.25)
# The chapter-condition test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# Which questions belong to a chapter is decided in one place,
# chapters/chapter_queries.cpp (chapters::QuestionsOfRow and its row-id
# form): a twin in other capitals keeps its own questions. Any other
# comparison of a Chapter column written in SQL would match both twins, or
# neither. Fails on every such comparison outside that file, in the program's
# folders (tests and benchmarks may count by hand): UPPER or LOWER of the
# column in any capitals, the column compared with =, ==, <>, !=, LIKE, GLOB,
# IN, IS or COLLATE, by any table or alias prefix, also in a statement whose
# string is split across lines or joined by +. Setting the column (SET
# Chapter = ?) is no comparison. Lines that start a // comment are skipped.
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

set(column "([A-Z_][A-Z0-9_]*[.])?\"?CHAPTER\"?")
set(by_function "(UPPER|LOWER)[ \t]*\\([ \t]*${column}[ \t]*\\)")
set(by_operator "(^|[^A-Z0-9_.])${column}[ \t]*(=|<>|!=|<|>|LIKE[^A-Z0-9_]|GLOB[^A-Z0-9_]|IN[ \t]*\\(|IS[^A-Z0-9_]|COLLATE[^A-Z0-9_]|NOT[^A-Z0-9_])")
# A string literal's opening, also inside Qt's string makers.
set(opening "((QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8)[ \t]*\\()?[ \t]*\"")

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
        # Whole-line comments, the quotes of character literals and escaped
        # quotes go first, so that what remains pairs its quotes.
        string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" text "${text}")
        string(REPLACE "\\\\" "" text "${text}")
        string(REPLACE "\\\"" "" text "${text}")
        string(REPLACE "'\"'" "" text "${text}")
        # Pieces of one statement become one string: adjacent literals, and
        # literals joined by + (with the closing of a string maker between).
        string(REGEX REPLACE "\"[ \t\r\n]*(\\)[ \t\r\n]*)?(\\+[ \t\r\n]*)?${opening}" "" text "${text}")
        string(REGEX MATCHALL "\"[^\"]*\"" literals "${text}")
        foreach(literal IN LISTS literals)
            string(TOUPPER "${literal}" sql)
            if(NOT sql MATCHES "CHAPTER")
                continue()
            endif()
            string(REGEX REPLACE "(SET|,)[ \t]*${column}[ \t]*=" "\\1 ASSIGNED =" sql "${sql}")
            if(sql MATCHES "${by_function}" OR sql MATCHES "${by_operator}")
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
