cmake_minimum_required(VERSION 3.25)
# The extension-name test:
#   cmake -DZELTMARK_SOURCE_DIR=<project> [-DZELTMARK_SCAN_DIR=<tree>] -P <this>
# A feature folder registers its handlers with another folder's window through
# the constants the window's declaration generates (frmMain::cmdPrint_Action),
# never through a handler name written as a string, which a typo would turn
# into a handler nothing calls. Fails on every `On("...")` in the folders
# above the windows' own layer (the layer of testwindow/).
include(${ZELTMARK_SOURCE_DIR}/cmake/Layers.cmake)
if(NOT ZELTMARK_SCAN_DIR)
    set(ZELTMARK_SCAN_DIR ${ZELTMARK_SOURCE_DIR})
endif()

zeltmark_layer_of(testwindow windows_layer)
set(faults)
set(index 0)
foreach(layer IN LISTS ZELTMARK_LAYERS)
    if(index GREATER windows_layer)
        string(REPLACE " " ";" folders "${layer}")
        foreach(folder IN LISTS folders)
            file(GLOB_RECURSE sources ${ZELTMARK_SCAN_DIR}/${folder}/*.cpp ${ZELTMARK_SCAN_DIR}/${folder}/*.h)
            foreach(source IN LISTS sources)
                file(STRINGS ${source} lines REGEX "[.>]On\\((QStringLiteral\\()?\"")
                foreach(line IN LISTS lines)
                    file(RELATIVE_PATH relative ${ZELTMARK_SCAN_DIR} ${source})
                    string(STRIP "${line}" line)
                    list(APPEND faults "${relative}: registers a handler by a string: ${line}")
                endforeach()
            endforeach()
        endforeach()
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
