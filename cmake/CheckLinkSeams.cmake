cmake_minimum_required(VERSION 3.25)
# The link-level test:
#   cmake -DZELTMARK_NM=<nm> -DZELTMARK_OBJECTS=<list file> -P <this>
# The list file (written by the build, cmake/Folder.cmake) names, a line
# each, <folder>|<target>=<archive or objects>. Reads the symbols each object
# of the program defines and needs, whatever spelling its source used to get
# them, and fails when:
# - an object outside db/ needs SQLite (sqlite3_*) or the db layer's handles
#   (db::detail::), so no read or write goes around the db layer;
# - a maker of the quit or the teardown token is defined or called outside its
#   home (the tests' makers nowhere in the program: only tests link them);
# - an object that is no maker's home calls a function that takes a token
#   (a token made around the makers: an inline maker, a class of one's own).
# cmake/CheckIncludes.cmake still refuses the plain includes, with its message.

# Each maker: its demangled name, the object that defines it, its source.
set(makers
    "fw::QuitFromHub()|zeltmark_windows(closing.cpp.o)|contents/closing.cpp"
    "fw::QuitWithoutABank()|zeltmark_desktop(database_connection.cpp.o)|desktop/database_connection.cpp"
    "fw::QuitFromReplacedBank()|zeltmark_desktop(replaced_bank.cpp.o)|desktop/replaced_bank.cpp"
    "fw::QuitFromSplash()|zeltmark_shell(frm_splash.cpp.o)|shell/frm_splash.cpp"
    "fw::QuitFromQuitItem()|zeltmark_framework(window.cpp.o)|framework/window.cpp"
    "fw::registry::TeardownByProgram()|zeltmark_shell(startup.cpp.o)|shell/startup.cpp"
    "fw::QuitFromTests()||tests/support/quit_door.cpp, which only tests link"
    "fw::registry::TeardownByTests(fw::Window*)||tests/support/teardown_door.cpp, which only tests link")

set(homes)
set(maker_names)
foreach(maker IN LISTS makers)
    string(REPLACE "|" ";" fields "${maker}")
    list(GET fields 0 name)
    list(GET fields 1 home)
    list(GET fields 2 source)
    list(APPEND maker_names "${name}")
    set("home_of_${name}" "${home}")
    set("source_of_${name}" "${source}")
    if(home)
        list(APPEND homes "${home}")
    endif()
endforeach()

# What nm prints is filtered by grep first: the whole program's symbols are
# many, the lines that matter few.
set(wanted "sqlite3_|db::detail::|QuitToken const&|TeardownToken const&|fw::QuitFrom|fw::QuitWithoutABank|fw::registry::TeardownBy")

file(STRINGS ${ZELTMARK_OBJECTS} entries)
set(faults)
set(scanned 0)
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([^|]*)\\|([^=]+)=(.*)$")
        continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    set(files "${CMAKE_MATCH_3}")
    foreach(path IN LISTS files)
        if(NOT EXISTS "${path}")
            list(APPEND faults "${target}: ${path} is not built")
            continue()
        endif()
        math(EXPR scanned "${scanned} + 1")
        execute_process(COMMAND ${ZELTMARK_NM} -A -C "${path}"
                        COMMAND grep -E "${wanted}"
                        OUTPUT_VARIABLE found RESULTS_VARIABLE results)
        list(GET results 0 nm_result)
        if(NOT nm_result EQUAL 0)
            list(APPEND faults "${target}: nm cannot read ${path}")
            continue()
        endif()
        string(REPLACE ";" "\\;" found "${found}")
        string(REPLACE "\n" ";" lines "${found}")
        foreach(line IN LISTS lines)
            # <archive>:<member>: <address> <type> <symbol>, or <object>: ...
            if(NOT line MATCHES "^(.*\\.o): *[0-9a-f]* *([A-Za-z]) (.*)$")
                continue()
            endif()
            set(object "${CMAKE_MATCH_1}")
            set(type "${CMAKE_MATCH_2}")
            set(symbol "${CMAKE_MATCH_3}")
            string(REGEX REPLACE "^.*[:/]" "" member "${object}")
            set(where "${target}(${member})")
            if(type STREQUAL "U" AND NOT folder STREQUAL "db" AND symbol MATCHES "^(sqlite3_|db::detail::)")
                list(APPEND faults "${where}: needs ${symbol}, which only db/ may reference")
            endif()
            set(is_maker FALSE)
            foreach(name IN LISTS maker_names)
                if(symbol STREQUAL name)
                    set(is_maker TRUE)
                    if(NOT where STREQUAL "${home_of_${name}}")
                        if(type STREQUAL "U")
                            set(act calls)
                        else()
                            set(act defines)
                        endif()
                        list(APPEND faults "${where}: ${act} ${name}, a maker of a token defined and called only in ${source_of_${name}}")
                    endif()
                endif()
            endforeach()
            if(NOT is_maker AND type STREQUAL "U" AND symbol MATCHES "(QuitToken|TeardownToken) const&"
               AND NOT where IN_LIST homes)
                list(APPEND faults "${where}: calls ${symbol}, which only the token's makers call")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(REMOVE_DUPLICATES faults)
    list(LENGTH faults count)
    string(REPLACE ";" "\n  " listed "${faults}")
    message(FATAL_ERROR "${count} fault(s) at the link seams:\n  ${listed}")
endif()
message(STATUS "${scanned} archives and objects: SQLite only in db/, each token made only by its makers")
