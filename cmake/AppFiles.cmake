# zeltmark_app_files(<target> DEST <folder beside the program> FILES <files...>)
# copies files beside the executable at build time, so that later work only adds files.
function(zeltmark_app_files target)
    cmake_parse_arguments(ARG "" "DEST" "FILES" ${ARGN})
    set(outputs)
    foreach(f IN LISTS ARG_FILES)
        get_filename_component(name ${f} NAME)
        set(out ${ZELTMARK_APP_DIR}/${ARG_DEST}/${name})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELTMARK_APP_DIR}/${ARG_DEST}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}
            DEPENDS ${f} VERBATIM)
        list(APPEND outputs ${out})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# The folders the program looks in beside itself always exist, even when empty.
foreach(dir Pictures Video "base dictionary" resources)
    file(MAKE_DIRECTORY "${ZELTMARK_APP_DIR}/${dir}")
endforeach()
