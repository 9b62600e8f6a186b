# The standard headers are compiled once and shared by every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(LAIR_PRECOMPILED_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
add_library(lair_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(lair_precompiled PUBLIC fmt::fmt)
target_precompile_headers(lair_precompiled PRIVATE ${LAIR_PRECOMPILED_HEADERS})

# Gives a target the project's include roots and the precompiled headers.
function(lair_defaults target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM lair_precompiled)
endfunction()

# One floor of the architecture: a library of every source under FOLDERS that stands ON the floors named.
# USES names outside libraries, which stay private to the floor.
function(lair_floor name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ON;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  lair_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_USES})
endfunction()
