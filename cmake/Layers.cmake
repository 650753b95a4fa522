# The program's folders in layers, bottom first. Code in a folder includes
# only its own folder and the layers below it, and only folders whose library
# its own links: folders of one layer never include each other. Two
# exceptions: a folder includes its own subfolders (spelling/core is the
# spelling checker's window-free core), and the folders that make one library
# include each other (layer 3's windows press each other's buttons). The build adds the folders in this order (each must have a
# CMakeLists.txt), and the include test (cmake/CheckIncludes.cmake) checks
# every source against this same table. tests/<folder> and bench/<folder>
# stand in their folder's layer (a test may reach the folders beside its own,
# all registered in a test program); tests/support may include any layer.
set(ZELTMARK_LAYERS
    # 0: our platform layer on Qt, and the database layer.
    "framework db"
    # 1: kits the windows are made with, and the question bank's chapters: which
    # row a name stands for and which questions each row holds.
    "resizing spelling/core spelling appearance chapters"
    # 2: what every window shares: menu bars, placement, About, help addresses;
    # and the calculations on the question bank alone (counts and statistics,
    # of the bank or of a chapter's questions).
    "desktop bankstats"
    # 3: the windows that press each other's buttons (one library, zeltmark_windows).
    "testwindow session contents"
    # 4: what several features print with: the printing centre's window, the
    # page frame, the printouts and the walk of the test window's questions.
    "printcentre"
    # 5: features that add behaviour to those windows by registering handlers.
    "selection editing results studyaids terms printing"
    # 6: start-up: the application object and the registration of every feature.
    "shell"
    # 7: the programs (the build-time generators among them).
    "tools/artwork tools/spelldict app")

# Inside the windows' library, the test window stands below the hub: the hub
# starts tests and the test window asks the hub only through what the hub
# registers with it (frmMain::HubSide), so the test window's folders never
# include the hub's.
set(ZELTMARK_BELOW_THE_HUB testwindow session)
set(ZELTMARK_HUB_FOLDERS contents)
# And the test window's design stands below the running test: session/
# defines what the window does, so testwindow/ never includes session/.
set(ZELTMARK_BELOW_THE_SESSION testwindow)
set(ZELTMARK_SESSION_FOLDERS session)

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
