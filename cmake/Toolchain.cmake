# Compiler settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program sits beside the `resources` folder, which is how it finds that folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # The base directory lets checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  # Designated initialisers are meant to leave members at their defaults.
  -Wno-missing-field-initializers
  # A fused multiply-add would round amounts differently from one processor to the next.
  -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlaps and unset reads inside std::string and std::optional that are not there.
  add_compile_options(-Wshadow=local -Werror -Wno-restrict -Wno-maybe-uninitialized)
endif()

option(FEATHERFIELD_FUZZ "Build the fuzzers of tools/fuzz, which needs clang" OFF)
set(FEATHERFIELD_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

# Turns the preset's sanitizers on for the calling directory. The content generators leave it out:
# they run in every build and would only make it slow.
macro(use_sanitizers)
  if(FEATHERFIELD_SANITIZE)
    add_compile_options(-fsanitize=${FEATHERFIELD_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${FEATHERFIELD_SANITIZE})
    if(FEATHERFIELD_FUZZ)
      # clang 14 cannot lay out the function checks of coroutines beside the fuzzer's tables.
      add_compile_options(-fno-sanitize=function)
    endif()
  endif()
endmacro()
