# Lays out the `resources` folder beside the programs. What the game reads as it is written is
# linked, so an edit shows on the next start. The doves and the sounds are generated: their tools
# write into RESOURCE_OUTPUT_DIR and add themselves to the `resources` target.
#
# An installation puts the game in PROGRAM_INSTALL_DIR and the same folder, copied, in
# RESOURCE_INSTALL_DIR: the game looks for it there when there is none beside it. Installed in
# ~/.local, it is then beside the player's data folder, ~/.local/share/featherfield, and not in it.
# The generators install what they write themselves.

set(RESOURCE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
set(RESOURCE_OUTPUT_DIR ${PROJECT_BINARY_DIR}/resources)
set(PROGRAM_INSTALL_DIR bin)
set(RESOURCE_INSTALL_DIR share/games/featherfield)

file(GLOB linked_resources CONFIGURE_DEPENDS RELATIVE ${RESOURCE_SOURCE_DIR}
     ${RESOURCE_SOURCE_DIR}/* ${RESOURCE_SOURCE_DIR}/art/*)
list(REMOVE_ITEM linked_resources art art/doves sound)

file(MAKE_DIRECTORY ${RESOURCE_OUTPUT_DIR}/art)
foreach(entry IN LISTS linked_resources)
  file(CREATE_LINK ${RESOURCE_SOURCE_DIR}/${entry} ${RESOURCE_OUTPUT_DIR}/${entry} SYMBOLIC)
  cmake_path(GET entry PARENT_PATH parent)
  if(IS_DIRECTORY ${RESOURCE_SOURCE_DIR}/${entry})
    install(DIRECTORY ${RESOURCE_SOURCE_DIR}/${entry} DESTINATION ${RESOURCE_INSTALL_DIR}/${parent})
  else()
    install(FILES ${RESOURCE_SOURCE_DIR}/${entry} DESTINATION ${RESOURCE_INSTALL_DIR}/${parent})
  endif()
endforeach()

add_custom_target(resources ALL)
