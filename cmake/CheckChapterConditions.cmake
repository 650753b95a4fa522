cmake_minimum_required(VERSION 3.25)
# The chapter-condition test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# Which questions belong to a chapter is decided in one place,
# bankstats/chapter_queries.cpp (chapters::QuestionsOfRow and its row-id
# form): a twin in other capitals keeps its own questions. A comparison of
# UPPER(Chapter) written anywhere else in the program would match both twins.
# Fails on every such line outside that file and outside comments, in the
# program's folders (tests and benchmarks may count by hand).
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

set(faults)
foreach(folder IN LISTS ZELTMARK_FOLDERS)
    file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${folder}/*.cpp ${ZELTMARK_SCAN_DIR}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
        if(relative STREQUAL "bankstats/chapter_queries.cpp")
            continue()
        endif()
        file(STRINGS ${source} lines REGEX "UPPER\\([ ]*(Questions[.])?Chapter[ ]*\\)")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            if(line MATCHES "^//")
                continue()
            endif()
            list(APPEND faults "${relative}: compares a chapter by hand: ${line}")
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
