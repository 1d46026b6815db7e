set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(TUNEGALA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TUNEGALA_SANITIZE_THREADS "Build with the thread sanitizer" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache refuses every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A test's compile under the sanitizers holds up to half a gigabyte. One job a core, on a machine with many cores and
# little memory, runs it out of memory, and a compiler the system kills says nothing: so a gigabyte a compile.
cmake_host_system_information(RESULT memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR compile_jobs "${memory_mib} / 1024 + 1")
math(EXPR link_jobs "${memory_mib} / 2048 + 1")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS compile=${compile_jobs} link=${link_jobs})
set(CMAKE_JOB_POOL_COMPILE compile)
set(CMAKE_JOB_POOL_LINK link)

add_compile_options(-Wall -Wextra -Wsuggest-override -Wno-unused-parameter -Wno-missing-field-initializers -Werror
                    -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

# Linked by the game, its tests and the converter. The content builders go without, to stay fast.
add_library(checked INTERFACE)
if(TUNEGALA_SANITIZE)
    target_compile_options(checked INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_definitions(checked INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(checked INTERFACE -fsanitize=address,undefined)
elseif(TUNEGALA_SANITIZE_THREADS)
    target_compile_options(checked INTERFACE -fsanitize=thread)
    target_link_options(checked INTERFACE -fsanitize=thread)
endif()

# Every .cpp below the given folders, found again whenever one is added.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
