# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# What the public headers expect of whoever includes them.
set(QUILLET_DEFINITIONS UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)

# Interfaces have default bodies whose parameters are named for the reader.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter)
add_compile_options(-msse2 -mfpmath=sse -fno-keep-inline-dllexport -g1 -pipe)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=../../=)
# Coordinates and sizes come from scripts too, so arithmetic on them wraps as the processor does and is never undefined.
add_compile_options(-fwrapv)
# Each module carries its own C++ library, but the whole process shares one unwinder, the toolchain's DLL. A C++
# exception from a host's listener has to be unwound through the library's frames on its way to the host's catch, and a
# 32-bit unwinder only finds the frames of the modules that registered their tables with it: with one copy in each
# module, the exception reaching the first frame of another module ends the process.
add_link_options(-static-libstdc++ -shared-libgcc)

if(QUILLET_CHECKED)
    list(APPEND QUILLET_DEFINITIONS QUILLET_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    set(traps -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    set(QUILLET_LIBRARY_OPTIONS -Og ${traps})
else()
    # Windows calls back on a stack aligned to four bytes only; frame pointers give crash reports their stack.
    add_compile_options(-mstackrealign -fno-omit-frame-pointer)
    set(QUILLET_LIBRARY_OPTIONS -O2)
endif()
set(QUILLET_TEST_OPTIONS -O0 -Wa,-mbig-obj ${traps})
add_compile_definitions(${QUILLET_DEFINITIONS})

# Set up so that one checkout finds what another has compiled.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A target that only holds a precompiled header, for quillet_compile_like to share.
function(quillet_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    # GCC never writes the same precompiled header twice, so ccache identifies it by this file instead.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${arg_HEADERS}\n")
endfunction()

# Compiles a target with a precompiled header and the options that it was made with.
function(quillet_compile_like target header)
    get_target_property(options ${header} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

# Only headers that never change belong here.
set(QUILLET_STABLE_HEADERS
    <windows.h> <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <string> <string_view> <tuple> <unordered_map> <unordered_set> <utility>
    <variant> <vector>)
quillet_add_precompiled_header(library_pch HEADERS ${QUILLET_STABLE_HEADERS} OPTIONS ${QUILLET_LIBRARY_OPTIONS})
