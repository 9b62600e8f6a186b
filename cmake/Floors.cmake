# The standard headers are compiled once and shared by every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(LAIR_PRECOMPILED_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
add_library(lair_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(lair_precompiled PUBLIC fmt::fmt-header-only)
target_precompile_headers(lair_precompiled PRIVATE ${LAIR_PRECOMPILED_HEADERS})

# Gives a target the project's include roots and the precompiled headers.
function(lair_defaults target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC fmt::fmt-header-only)
  target_precompile_headers(${target} REUSE_FROM lair_precompiled)
endfunction()

# GNU ld packs the program's relative relocations into a bitmap that the loader applies in a fraction of the time.
# mold packs them too, but leaves out the version that tells an older loader that it cannot run the program, so the
# C library's loader refuses it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=bfd;LINKER:-z,pack-relative-relocs" LAIR_PACKED_RELOCATIONS)

# Makes the target a program that players start, and whose start is kept short. It carries its own copy of the C++
# runtime: nothing else that it loads at the start needs the shared one, whose symbol lookups were a fifth of the
# loader's work. The picture library, opened later, brings the shared runtime along behind its C interface, where the
# two never meet. And the loader looks each symbol up in the program's libraries in the order that they are named,
# paying for each library that it passes: the libraries where most lookups end are named first (see
# LAIR_LOOKED_UP_FIRST). Sanitizer builds are left as they are: the sanitizers replace the shared runtime's
# allocation, and their own library has to come first.
function(lair_program target)
  if(NOT LAIR_SANITIZE)
    set_target_properties(${target} PROPERTIES LAIR_OWN_RUNTIME ON)
    list(TRANSFORM LAIR_LOOKED_UP_FIRST PREPEND -l: OUTPUT_VARIABLE first)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                        LINKER:--push-state,--no-as-needed ${first} LINKER:--pop-state)
    if(LAIR_PACKED_RELOCATIONS)
      target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
    endif()
  endif()
endfunction()

# One floor of the architecture: a library of every source under FOLDERS that stands ON the floors named.
# USES names outside libraries, which stay private to the floor.
function(lair_floor name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ON;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  lair_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_USES})
  lair_floor_test(${name} FOLDERS ${ARG_FOLDERS} ON ${ARG_ON})
endfunction()

# Records the FOLDERS of the target NAME as a floor that stands ON the floors named. The compiler can reach every
# header from everywhere, so each floor gets a test that it includes nothing from above.
function(lair_floor_test name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ON" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE own)
  set(in_sight ${own})
  foreach(lower IN LISTS ARG_ON)
    get_property(folders TARGET ${lower} PROPERTY LAIR_FOLDERS_IN_SIGHT)
    list(APPEND in_sight ${folders})
  endforeach()
  list(REMOVE_DUPLICATES in_sight)
  set_property(TARGET ${name} PROPERTY LAIR_FOLDERS_IN_SIGHT ${in_sight})
  add_test(NAME Floors.${name} COMMAND ${CMAKE_COMMAND} "-DOWN=${own}"
           "-DIN_SIGHT=$<TARGET_PROPERTY:${name},LAIR_FOLDERS_IN_SIGHT>"
           "-DROOTS=${PROJECT_SOURCE_DIR}/src;${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR}/generated"
           -P ${PROJECT_SOURCE_DIR}/tests/IncludesGoDownward.cmake)
  set_tests_properties(Floors.${name} PROPERTIES LABELS whole)
endfunction()
