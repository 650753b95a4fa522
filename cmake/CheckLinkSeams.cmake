cmake_minimum_required(VERSION 3.25)
# The link-level test:
#   cmake -DZELTMARK_NM=<nm> -DZELTMARK_SOURCE_DIR=<project> -DZELTMARK_OBJECTS=<list file> -P <this>
# The list file (written by the build, cmake/Folder.cmake) names, a line
# each, <folder>|<target>|<source dir>|<binary dir>=<objects>. Reads the
# symbols each object of the program defines and needs, whatever spelling its
# source used to get them, and fails when:
# - an object outside db/ needs SQLite (sqlite3_*) or the db layer's handles
#   (db::detail::), so no read or write goes around the db layer;
# - a maker of the quit or the teardown token is defined or called outside its
#   home (the tests' makers nowhere in the program: only tests link them);
# - an object that is no maker's home calls a function that takes a token
#   (a token made around the makers: an inline maker, a class of one's own);
# - an object other than the session's calls what takes the key to the marks'
#   writes (db/mark_writes.h), however it made the key;
# - an object of db/ other than the connection's own files (db/connection.cpp,
#   db/opening_check.cpp) needs a raw open, a blob, the backup API,
#   sqlite3_db_config or the authorizer, or one other than db/mark_writes.cpp
#   opens or closes the marks' writes, or one other than db/bank_writer.cpp
#   lays a bank out (the switches are out of line, so every call is seen);
# - a reader of a stored session's counts is defined outside its home, or the
#   tests' door to a session's counts is defined or called in the program.
# A home is a source file, known from the object's path (its base name alone
# would let a file of the same name elsewhere in the same library pass).
# cmake/CheckIncludes.cmake still refuses the plain includes, with its message.

# Each maker: its demangled name, and its home (the source that alone
# defines and calls it), or none in the program with where it is said.
set(makers
    "fw::QuitFromHub()|contents/closing.cpp"
    "fw::QuitWithoutABank()|desktop/database_connection.cpp"
    "fw::QuitFromReplacedBank()|desktop/replaced_bank.cpp"
    "fw::QuitFromSplash()|shell/frm_splash.cpp"
    "fw::QuitFromQuitItem()|framework/window.cpp"
    "fw::registry::TeardownByProgram()|shell/startup.cpp"
    "fw::QuitFromTests()||tests/support/quit_door.cpp, which only tests link"
    "fw::registry::TeardownByTests(fw::Window*)||tests/support/teardown_door.cpp, which only tests link"
    "TestSession::ArrangeForTests(frmMain&, test_support::ArrangedCounts const&)||tests/support/session_counts_door.cpp, which only tests link")
# SQLite's calls that open a handle, or reach the file or the connection's
# guard around the layer's statements: only the connection's own files.
set(connection_homes "db/connection.cpp" "db/opening_check.cpp")
set(connection_calls "^(sqlite3_open|sqlite3_open16|sqlite3_open_v2|sqlite3_blob_[a-z_]+|sqlite3_backup_[a-z_]+|sqlite3_db_config|sqlite3_set_authorizer)$")
# The connection's switches, each with the one source that calls it.
set(switches
    "db::detail::Connection::OpenMarkWrites()|db/mark_writes.cpp"
    "db::detail::Connection::CloseMarkWrites()|db/mark_writes.cpp"
    "db::detail::Connection::LayOut(bool)|db/bank_writer.cpp")

# The readers of a stored session's counts (testwindow/stored_counts.h): each
# defined only at its home, called by whoever reads.
set(readers
    "StoredCounts::SavedSession(db::Database&, db::RowsView)|session/saved_session_counts.cpp"
    "StoredCounts::LastSession(db::Database&, db::RowsView)|session/stored_counts_readers.cpp"
    "StoredCounts::OlderSession(db::RowsView)|session/stored_counts_readers.cpp"
    "StoredCounts::WithScoreBoxOfCopy(db::RowsView) &&|session/stored_counts_readers.cpp")
# The one source that calls what takes the marks' key.
set(mark_writes_home "session/session_owner.cpp")

set(homes)
set(maker_names)
foreach(maker IN LISTS makers)
    string(REPLACE "|" ";" fields "${maker}")
    list(GET fields 0 name)
    list(GET fields 1 home)
    list(APPEND maker_names "${name}")
    set("home_of_${name}" "${home}")
    if(home)
        set("source_of_${name}" "${home}")
        list(APPEND homes "${home}")
    else()
        list(GET fields 2 said)
        set("source_of_${name}" "${said}")
    endif()
endforeach()

# The source an object was built from, relative to the project (else whole):
# the object's path below <target>.dir/ is its source's below the target's
# source or binary folder, ".." written "__".
function(source_of_object object source_dir binary_dir out)
    set(${out} "${object}" PARENT_SCOPE)
    if(NOT object MATCHES "/CMakeFiles/[^/]+[.]dir/(.*)[.]o$")
        return()
    endif()
    set(below "${CMAKE_MATCH_1}")
    # Twice: "__/__" shares a slash between its two matches.
    string(REGEX REPLACE "(^|/)__(/|$)" "\\1..\\2" below "${below}")
    string(REGEX REPLACE "(^|/)__(/|$)" "\\1..\\2" below "${below}")
    foreach(base IN ITEMS "${source_dir}" "${binary_dir}")
        cmake_path(ABSOLUTE_PATH below BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE candidate)
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
            cmake_path(IS_PREFIX ZELTMARK_SOURCE_DIR "${candidate}" NORMALIZE inside)
            if(inside)
                cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY "${ZELTMARK_SOURCE_DIR}")
            endif()
            set(${out} "${candidate}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# What nm prints is filtered by grep first: the whole program's symbols are
# many, the lines that matter few.
set(wanted "sqlite3_|db::detail::|QuitToken const&|TeardownToken const&|MarkWritesKey const&|fw::QuitFrom|fw::QuitWithoutABank|fw::registry::TeardownBy|TestSession::ArrangeForTests|SavedSessionCounts|StoredCounts::")

file(STRINGS ${ZELTMARK_OBJECTS} entries)
set(faults)
set(scanned 0)
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([^|]*)\\|([^|]+)\\|([^|]*)\\|([^=]*)=(.*)$")
        continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    set(target "${CMAKE_MATCH_2}")
    set(source_dir "${CMAKE_MATCH_3}")
    set(binary_dir "${CMAKE_MATCH_4}")
    set(files "${CMAKE_MATCH_5}")
    set(built)
    foreach(path IN LISTS files)
        if(NOT EXISTS "${path}")
            list(APPEND faults "${target}: ${path} is not built")
        else()
            list(APPEND built "${path}")
        endif()
    endforeach()
    list(LENGTH built count)
    math(EXPR scanned "${scanned} + ${count}")
    # One nm for a target's objects; one object's line names it.
    while(built)
        list(SUBLIST built 0 200 batch)
        list(LENGTH built left)
        if(left GREATER 200)
            list(SUBLIST built 200 -1 built)
        else()
            set(built)
        endif()
        execute_process(COMMAND ${ZELTMARK_NM} -A -C ${batch}
                        COMMAND grep -E "${wanted}"
                        OUTPUT_VARIABLE found RESULTS_VARIABLE results)
        list(GET results 0 nm_result)
        if(NOT nm_result EQUAL 0)
            list(APPEND faults "${target}: nm cannot read its objects")
            continue()
        endif()
        string(REPLACE ";" "\\;" found "${found}")
        string(REPLACE "\n" ";" lines "${found}")
        foreach(line IN LISTS lines)
            # <object>: <address> <type> <symbol>
            if(NOT line MATCHES "^(.*\\.o): *[0-9a-f]* *([A-Za-z]) (.*)$")
                continue()
            endif()
            set(object "${CMAKE_MATCH_1}")
            set(type "${CMAKE_MATCH_2}")
            set(symbol "${CMAKE_MATCH_3}")
            source_of_object("${object}" "${source_dir}" "${binary_dir}" source)
            set(where "${target}(${source})")
            if(type STREQUAL "U" AND NOT folder STREQUAL "db" AND symbol MATCHES "^(sqlite3_|db::detail::)")
                list(APPEND faults "${where}: needs ${symbol}, which only db/ may reference")
            endif()
            set(is_maker FALSE)
            foreach(name IN LISTS maker_names)
                if(symbol STREQUAL name)
                    set(is_maker TRUE)
                    if(NOT source STREQUAL "${home_of_${name}}")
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
               AND NOT source IN_LIST homes)
                list(APPEND faults "${where}: calls ${symbol}, which only the token's makers call")
            endif()
            if(type STREQUAL "U" AND folder STREQUAL "db" AND symbol MATCHES "${connection_calls}"
               AND NOT source IN_LIST connection_homes)
                list(APPEND faults "${where}: needs ${symbol}, which only the connection's own files (db/connection.cpp, db/opening_check.cpp) may reference")
            endif()
            if(type STREQUAL "U")
                foreach(switch IN LISTS switches)
                    string(REPLACE "|" ";" fields "${switch}")
                    list(GET fields 0 name)
                    list(GET fields 1 home)
                    if(symbol STREQUAL name AND NOT source STREQUAL home)
                        list(APPEND faults "${where}: calls ${name}, which only ${home} calls")
                    endif()
                endforeach()
            endif()
            if(NOT type STREQUAL "U")
                foreach(reader IN LISTS readers)
                    string(REPLACE "|" ";" fields "${reader}")
                    list(GET fields 0 name)
                    list(GET fields 1 home)
                    if(symbol STREQUAL name AND NOT source STREQUAL home)
                        list(APPEND faults "${where}: defines ${name}, a reader of stored counts defined only in ${home}")
                    endif()
                endforeach()
            endif()
            if(type STREQUAL "U" AND symbol MATCHES "MarkWritesKey const&" AND NOT source STREQUAL mark_writes_home)
                list(APPEND faults "${where}: calls ${symbol}, which only ${mark_writes_home} calls")
            endif()
        endforeach()
    endwhile()
endforeach()

if(faults)
    list(REMOVE_DUPLICATES faults)
    list(LENGTH faults count)
    string(REPLACE ";" "\n  " listed "${faults}")
    message(FATAL_ERROR "${count} fault(s) at the link seams:\n  ${listed}")
endif()
message(STATUS "${scanned} objects: SQLite only in db/, each token made only by its makers, stored counts only by their readers")
