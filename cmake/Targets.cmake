# Helpers that turn a folder of sources into a target.

option(RIVETTA_UNITY "Compile the files of each folder together, which is several times faster" ON)

# Sets `result` to the sources below the given folders. In a unity build each folder becomes one generated file,
# so names in unnamed namespaces must differ within a folder.
function(rivetta_sources result)
  set(units)
  foreach(root ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${root}/*.cpp)
    foreach(file ${files})
      cmake_path(GET file PARENT_PATH folder)
      cmake_path(ABSOLUTE_PATH file)
      if(RIVETTA_UNITY)
        # Relative paths, so that checkouts share the compiler's cache.
        string(MAKE_C_IDENTIFIER "${folder}" name)
        set(unit ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}_all.cpp)
        file(RELATIVE_PATH file ${CMAKE_CURRENT_BINARY_DIR}/unity ${file})
        string(APPEND "text_of_${name}_all" "#include \"${file}\"\n")
        set(file ${unit})
      endif()
      list(APPEND units ${file})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES units)
  if(RIVETTA_UNITY)
    foreach(unit ${units})
      cmake_path(GET unit STEM name)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${text_of_${name}}" @ONLY)
    endforeach()
  endif()
  set(${result} ${units} PARENT_SCOPE)
endfunction()

# The library headers that nearly every file needs. None of ours is among them, so they are compiled once.
set(RIVETTA_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
  <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
  <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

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
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakCheck.cpp)
  endif()
  if(rivetta-game IN_LIST arg_LIBRARIES OR rivetta-test-support IN_LIST arg_LIBRARIES)
    add_dependencies(${name} rivetta-assets)
  endif()
endfunction()
