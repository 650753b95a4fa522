# The program's folders in layers, bottom first. Code in a folder includes
# only its own layer and the layers below it, and only folders whose library
# its own links. The build adds the folders in this order (each must have a
# CMakeLists.txt), and the include test (cmake/CheckIncludes.cmake) checks
# every source against this same table. tests/<folder> and bench/<folder>
# stand in their folder's layer; tests/support may include any layer.
set(ZELTMARK_LAYERS
    # 0: our platform layer on Qt, and the database layer.
    "framework db"
    # 1: kits the windows are made with, and calculations on the database alone.
    "resizing spelling/core spelling appearance bankstats"
    # 2: what every window shares: menu bars, placement, About, help addresses.
    "desktop"
    # 3: the windows that press each other's buttons (one library, zeltmark_windows).
    "testwindow session contents"
    # 4: features that add behaviour to those windows by registering handlers.
    "selection editing results studyaids terms printing"
    # 5: start-up and the programs (the build-time generators among them).
    "tools/artwork tools/spelldict shell app")

# ZELTMARK_FOLDERS: every folder of the table, bottom layer first.
set(ZELTMARK_FOLDERS)
foreach(layer IN LISTS ZELTMARK_LAYERS)
    string(REPLACE " " ";" folders "${layer}")
    list(APPEND ZELTMARK_FOLDERS ${folders})
endforeach()

# zeltmark_layer_of(<folder> <out-var>): the folder's layer number, or -1.
function(zeltmark_layer_of folder out)
    set(index 0)
    foreach(layer IN LISTS ZELTMARK_LAYERS)
        string(REPLACE " " ";" folders "${layer}")
        if(folder IN_LIST folders)
            set(${out} ${index} PARENT_SCOPE)
            return()
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} -1 PARENT_SCOPE)
endfunction()
