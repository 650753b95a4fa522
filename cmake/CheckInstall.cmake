cmake_minimum_required(VERSION 3.25)
# The install test:
#   cmake -DZELTMARK_BUILD_DIR=<build> -DZELTMARK_WORK_DIR=<scratch> -P <this>
# Installs the built program into a scratch folder, plants what a user makes
# there (attached pictures and videos, learned words, a picture of their own
# under a shipped picture's name) and spoils the shipped files, installs
# again, and checks that every user file is as the user left it and every
# shipped file is the build's again.
set(app "${ZELTMARK_WORK_DIR}/zeltmark")
file(REMOVE_RECURSE "${ZELTMARK_WORK_DIR}")
set(faults "")

function(install_app)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${ZELTMARK_BUILD_DIR}" --prefix "${app}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install failed:\n${output}")
    endif()
endfunction()

function(expect_same installed built)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${app}/${installed}" "${built}"
        RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        set(faults "${faults}\n  ${installed} is not the build's" PARENT_SCOPE)
    endif()
endfunction()

function(expect_unchanged file hash)
    if(NOT EXISTS "${app}/${file}")
        set(faults "${faults}\n  ${file} is gone" PARENT_SCOPE)
        return()
    endif()
    file(SHA256 "${app}/${file}" found)
    if(NOT found STREQUAL hash)
        set(faults "${faults}\n  ${file} was changed" PARENT_SCOPE)
    endif()
endfunction()

set(dictionary "base dictionary/MagicSpeller SCOWL-6 base dict")
# A first install: the programs, what they ship, and the user's folders.
install_app()
foreach(file IN ITEMS zeltmark zeltmark-setup splash1.aif resources/radOn.jpg "${dictionary}" Pictures/Med.jpg)
    if(NOT EXISTS "${app}/${file}")
        string(APPEND faults "\n  a first install has no ${file}")
    endif()
endforeach()
foreach(folder IN ITEMS Pictures Video)
    if(NOT IS_DIRECTORY "${app}/${folder}")
        string(APPEND faults "\n  a first install has no folder ${folder}")
    endif()
endforeach()
if(EXISTS "${app}/base dictionary/MagicSpeller user dict")
    string(APPEND faults "\n  the install put a user dictionary in place")
endif()

# What the user made, and shipped files an older install left.
set(planted)
set(user_files
    "Pictures/heart.jpg|a picture attached to a question"
    "Pictures/Med.jpg|the user's own picture under a shipped name"
    "Video/splint.mov|a video attached to a question"
    "base dictionary/MagicSpeller user dict|zeltmark\rquorvane\r")
foreach(entry IN LISTS user_files)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 content)
    file(WRITE "${app}/${file}" "${content}")
    file(SHA256 "${app}/${file}" hash)
    list(APPEND planted "${file}|${hash}")
endforeach()
# Spoiled within the second of the build's files, as a fresh build often is:
# the time must not keep the build's file out.
foreach(file IN ITEMS zeltmark splash1.aif resources/radOn.jpg "${dictionary}")
    file(WRITE "${app}/${file}" "from an older install")
    execute_process(COMMAND touch -r "${ZELTMARK_BUILD_DIR}/${file}" "${app}/${file}" RESULT_VARIABLE touched)
    if(NOT touched EQUAL 0)
        message(FATAL_ERROR "cannot give ${file} the build's time")
    endif()
endforeach()

install_app()
foreach(entry IN LISTS planted)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 hash)
    expect_unchanged("${file}" "${hash}")
endforeach()
expect_same(zeltmark "${ZELTMARK_BUILD_DIR}/zeltmark")
expect_same(zeltmark-setup "${ZELTMARK_BUILD_DIR}/zeltmark-setup")
expect_same(splash1.aif "${ZELTMARK_BUILD_DIR}/splash1.aif")
expect_same(resources/radOn.jpg "${ZELTMARK_BUILD_DIR}/resources/radOn.jpg")
expect_same("${dictionary}" "${ZELTMARK_BUILD_DIR}/${dictionary}")

# The installed installer runs from its new place, outside the build tree.
execute_process(COMMAND "${app}/zeltmark-setup" --help RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "--rename")
    string(APPEND faults "\n  the installed zeltmark-setup does not run (${result})")
endif()

if(faults)
    message(FATAL_ERROR "The install:${faults}")
endif()
file(REMOVE_RECURSE "${ZELTMARK_WORK_DIR}")
