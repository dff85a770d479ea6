# Read by cpack before it makes a package: adds the libraries that the game is linked against to the
# Debian package's dependencies, as dpkg-shlibdeps finds them. CPack's own way of doing so first
# asks `file` about each of the thousand resources, which takes half a minute.

if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(SHLIBDEPS dpkg-shlibdeps REQUIRED)
  # dpkg-shlibdeps wants to run where a package is being built, on a program inside it.
  set(work ${CPACK_PACKAGE_DIRECTORY}/shlibdeps)
  file(MAKE_DIRECTORY ${work}/debian/featherfield/DEBIAN)
  file(TOUCH ${work}/debian/control)
  file(COPY ${CPACK_FEATHERFIELD_PROGRAM} DESTINATION ${work}/debian/featherfield)
  execute_process(
    COMMAND ${SHLIBDEPS} -O debian/featherfield/featherfield
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${found}")
  if(libraries STREQUAL found OR libraries STREQUAL "")
    message(FATAL_ERROR "dpkg-shlibdeps found no libraries: ${found}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${libraries}")
endif()
