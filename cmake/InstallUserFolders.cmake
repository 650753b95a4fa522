# Part of `cmake --install`: makes the user's folders beside the program and
# adds the pictures it ships to "Pictures" without replacing any file there.
set(app "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${app}/Pictures" "${app}/Video")
foreach(picture IN LISTS ZELTMARK_SHIPPED_PICTURES)
    get_filename_component(name "${picture}" NAME)
    if(EXISTS "${app}/Pictures/${name}" OR IS_SYMLINK "${app}/Pictures/${name}")
        message(STATUS "Kept: ${app}/Pictures/${name}")
    else()
        file(INSTALL "${picture}" DESTINATION "${app}/Pictures")
    endif()
endforeach()
