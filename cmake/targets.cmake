# How a library and a program are declared.

# Two precompiled headers, since one serves only its own optimisation level. HOT code runs in every frame of every
# test, so it is optimised even in the check build.
set(VYR_HOT_OPTIONS $<$<CONFIG:Debug>:-O1>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(name vyr_precompiled vyr_precompiled_hot)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
endforeach()
target_compile_options(vyr_precompiled_hot PRIVATE ${VYR_HOT_OPTIONS})

# vyr_library(name [HOT] FOLDERS folder... [EXCEPT folder...] [USES target...] [PRIVATE target...])
# Holds every source below the folders, but for a program's main.cpp.
function(vyr_library name)
  cmake_parse_arguments(ARG "HOT" "" "FOLDERS;EXCEPT;USES;PRIVATE" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${ARG_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE ${VYR_HOT_OPTIONS})
    target_precompile_headers(${name} REUSE_FROM vyr_precompiled_hot)
  else()
    target_precompile_headers(${name} REUSE_FROM vyr_precompiled)
  endif()
endfunction()

# vyr_program(name MAIN source USES target...)
function(vyr_program name)
  cmake_parse_arguments(ARG "" "MAIN" "USES" ${ARGN})
  add_executable(${name} ${ARG_MAIN})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM vyr_precompiled)
endfunction()
