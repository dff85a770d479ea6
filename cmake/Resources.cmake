# Lays out the `resources` folder beside the programs. What the game reads as it is written is
# linked, so an edit shows on the next start. The doves and the sounds are generated: their tools
# write into RESOURCE_OUTPUT_DIR and add themselves to the `resources` target.

set(RESOURCE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
set(RESOURCE_OUTPUT_DIR ${PROJECT_BINARY_DIR}/resources)

file(GLOB linked_resources CONFIGURE_DEPENDS RELATIVE ${RESOURCE_SOURCE_DIR}
     ${RESOURCE_SOURCE_DIR}/* ${RESOURCE_SOURCE_DIR}/art/*)
list(REMOVE_ITEM linked_resources art art/doves sound)

file(MAKE_DIRECTORY ${RESOURCE_OUTPUT_DIR}/art)
foreach(entry IN LISTS linked_resources)
  file(CREATE_LINK ${RESOURCE_SOURCE_DIR}/${entry} ${RESOURCE_OUTPUT_DIR}/${entry} SYMBOLIC)
endforeach()

add_custom_target(resources ALL)
