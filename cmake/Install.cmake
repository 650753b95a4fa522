# Installing the program (cmake --install <build> --prefix <folder>) lays it
# out as it runs: the two programs with their folders beside them. Installing
# again replaces the programs and what they ship (resource pictures, start-up
# sound, spelling word lists) but never a file the user made there: the
# pictures and videos attached to questions and the user dictionary stay.
# cmake --install skips a file whose time is within a second of the build's,
# whatever it holds: a shipped file spoiled or left by an older install would
# then stay. What the program ships is always copied.
install(CODE "set(ENV{CMAKE_INSTALL_ALWAYS} 1)")
install(TARGETS zeltmark zeltmark-setup RUNTIME DESTINATION .)
install(DIRECTORY "${ZELTMARK_RESOURCE_DIR}/" DESTINATION resources)
install(FILES "${ZELTMARK_STARTUP_SOUND}" DESTINATION .)
# Only the word lists: the user dictionary beside them is the user's.
install(FILES "${ZELTMARK_SPELLING_VOLUME}" DESTINATION "base dictionary")
# "Pictures" and "Video" are the user's folders; the skill-sheet pictures
# shipped in "Pictures" go in only where no file of that name is.
install(CODE "set(ZELTMARK_SHIPPED_PICTURES \"${ZELTMARK_SKILL_SHEET_PICTURES}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallUserFolders.cmake)
