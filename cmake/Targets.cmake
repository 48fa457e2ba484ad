# Helpers that turn a folder of sources into a target.

# Sets `result` to every source file below the given folders.
function(rivetta_sources result)
  set(all)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND all ${files})
  endforeach()
  set(${result} ${all} PARENT_SCOPE)
endfunction()

# The library headers that nearly every file needs. None of ours is among them, so they are compiled once.
set(RIVETTA_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
  <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
  <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A program in build/<preset>/bin, made of SOURCES and every source file below FOLDERS.
function(rivetta_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;LIBRARIES")
  rivetta_sources(sources ${arg_FOLDERS})
  if(NOT sources AND NOT arg_SOURCES)
    return()
  endif()
  add_executable(${name} ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  if(RIVETTA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
  endif()
  if(rivetta-game IN_LIST arg_LIBRARIES OR rivetta-test-support IN_LIST arg_LIBRARIES)
    add_dependencies(${name} rivetta-assets)
  endif()
endfunction()
