cmake_minimum_required(VERSION 3.25)
# The chapter-condition test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# Which questions belong to a chapter is decided in one place,
# chapters/chapter_queries.cpp (chapters::QuestionsOfRow and its row-id
# form): a twin in other capitals keeps its own questions. SQL text that
# names a chapter column is written in chapters/ only; the rest of the
# program builds such statements with chapters::Statement (a chapter's
# condition, the column in a list, setting it). So the check needs no list
# of comparisons: it fails on any SQL string literal outside chapters/, in
# the program's folders (tests and benchmarks may count by hand), that names
# the column, by any table or alias prefix, quoted, in brackets or in
# backquotes, in any capitals, also in a raw string or in a statement whose
# string is split across lines or joined by +. A literal is SQL when it starts
# with a statement's verb (SELECT, INSERT, UPDATE, DELETE, WITH, in capitals
# or in small letters) or holds one of SQL's words in capitals (FROM, WHERE,
# SET, AND, OR ...); the program's messages do neither. SQL
# built from a Chapter column's name in code (questions::Chapter.Name()) fails
# too. Lines that start a // comment are skipped.
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
include(${ZELTMARK_SOURCE_DIR}/cmake/SourceLiterals.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

# The column, once the literal is upper-cased and its brackets are backquotes.
set(column "([A-Z_][A-Z0-9_]*[.])?[\"`]?CHAPTER[\"`]?")
# The words and marks that make a literal SQL, before it is upper-cased.
set(sql_word "^\"[ \t\r\n(]*(SELECT|INSERT|UPDATE|DELETE|WITH|select|insert|update|delete|with)[^A-Za-z0-9_]|[^A-Za-z0-9_](SELECT|INSERT|UPDATE|DELETE|FROM|WHERE|SET|VALUES|JOIN|AND|OR|ON|BY)[^A-Za-z0-9_]")
# The column's name taken in code to build a statement.
set(by_name "::[ \t]*Chapter[ \t]*(,[^;()]*)?[)]?[ \t]*[.][ \t]*Name[ \t]*[(]")


set(faults)
foreach(folder IN LISTS ZELTMARK_FOLDERS)
    file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${folder}/*.cpp ${ZELTMARK_SCAN_DIR}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
        if(relative MATCHES "^chapters/")
            continue()
        endif()
        file(READ ${source} text)
        if(NOT text MATCHES "[Cc][Hh][Aa][Pp][Tt][Ee][Rr]")
            continue()
        endif()
        string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" uncommented "${text}")
        if(uncommented MATCHES "${by_name}")
            list(APPEND faults "${relative}: SQL names a chapter column: built from the column's name")
        endif()
        source_literals("${text}" literals)
        foreach(literal IN LISTS literals)
            if(NOT literal MATCHES "${sql_word}")
                continue()
            endif()
            string(TOUPPER "${literal}" sql)
            if(" ${sql} " MATCHES "[^A-Z0-9_]${column}([^A-Z0-9_]|$)")
                string(REGEX REPLACE "[ \t\r\n]+" " " shown "${literal}")
                list(APPEND faults "${relative}: SQL names a chapter column: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
