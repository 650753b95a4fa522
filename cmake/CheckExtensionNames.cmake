cmake_minimum_required(VERSION 3.25)
# The extension-name test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# A handler is registered with a window through the constants the window's
# declaration generates (frmMain::cmdPrint_Action), or by the declaration
# itself, never under a handler name written as a string, which a typo would
# turn into a handler nothing calls. Window has no such registration; the
# one the declaration's macros use, fw::detail::HandlerNames, is the
# framework's own. Fails on every use of it, and on every `On("...")`, outside
# framework/ and its tests, in the program's folders and their tests and
# benchmarks.
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

set(faults)
foreach(folder IN LISTS ZELTMARK_FOLDERS)
    if(folder STREQUAL "framework")
        set(places bench/${folder})
    else()
        set(places ${folder} tests/${folder} bench/${folder})
    endif()
    foreach(place IN LISTS places)
        file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${place}/*.cpp ${ZELTMARK_SCAN_DIR}/${place}/*.h)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} lines REGEX "(^|[^A-Za-z0-9_])On\\((QStringLiteral\\(|QString::from[A-Za-z0-9]+\\()?\"|HandlerNames")
            foreach(line IN LISTS lines)
                file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
                string(STRIP "${line}" line)
                list(APPEND faults "${relative}: registers a handler by a string: ${line}")
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
