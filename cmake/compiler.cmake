# Compiler and linker settings that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  # g++ 12 frees a capturing lambda twice inside co_await.
  message(FATAL_ERROR "Vyr needs clang 19 or later. Configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -ffp-contract=off # stats are exact single-precision arithmetic
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

if(VYR_SANITIZE)
  add_compile_options(-fsanitize=${VYR_SANITIZE} -fno-sanitize=vptr,function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VYR_SANITIZE})
endif()
