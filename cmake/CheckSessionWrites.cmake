cmake_minimum_required(VERSION 3.25)
# The session-writes test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# What a test session counted has one owner, session/test_session.cpp: only
# it writes the running marks (Mark) and the kept ones (KeptMark). The bank's
# own layer (db/: its schema, its upgrades, the installer) lays the tables
# out. The check fails on any SQL string literal elsewhere in the program's
# folders that writes either table (UPDATE, INSERT, REPLACE, DELETE), in any
# capitals, quoted, in brackets or in backquotes, also split across lines or
# joined by +; and on a mark written through a record set's column
# (mark_table::XX set). Whole-line comments are skipped.
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
include(${ZELTMARK_SOURCE_DIR}/cmake/SourceLiterals.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

set(table "[\"`]?(MARK|KEPTMARK)[\"`]?")
set(write "(UPDATE|INSERT[ \t\r\n]+(OR[ \t\r\n]+[A-Z]+[ \t\r\n]+)?INTO|REPLACE[ \t\r\n]+INTO|DELETE[ \t\r\n]+FROM)[ \t\r\n]+(MAIN[.])?${table}([^A-Z0-9_]|$)")
set(column_write "mark_table::XX[ \t]*\\)[ \t]*[.][ \t]*Set")

set(faults)
foreach(folder IN LISTS ZELTMARK_FOLDERS)
    file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${folder}/*.cpp ${ZELTMARK_SCAN_DIR}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
        if(relative STREQUAL "session/test_session.cpp" OR relative MATCHES "^db/")
            continue()
        endif()
        file(READ ${source} text)
        if(NOT text MATCHES "[Mm][Aa][Rr][Kk]")
            continue()
        endif()
        string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" uncommented "${text}")
        if(uncommented MATCHES "${column_write}")
            list(APPEND faults "${relative}: writes a mark outside the test's session: a Mark row's XX set")
        endif()
        source_literals("${text}" literals)
        foreach(literal IN LISTS literals)
            string(TOUPPER "${literal}" sql)
            if(sql MATCHES "${write}")
                string(REGEX REPLACE "[ \t\r\n]+" " " shown "${literal}")
                list(APPEND faults "${relative}: writes a mark outside the test's session: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
