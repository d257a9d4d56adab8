# Faster builds on a small machine, none of which changes what is built:
# - ccache when it is installed, with paths made relative to the tree so that two clones share
#   their objects, and the settings that let it cache precompiled headers;
# - mold as the linker when it is installed (the test programs link many large static libraries);
# - unity builds (AQUAVOX_UNITY, on by default): a target's sources compiled a few at a time in
#   one unit, so the Qt and test headers are parsed once per batch instead of once per file.
#   A source that cannot share a unit says so with SKIP_UNITY_BUILD_INCLUSION.

option(AQUAVOX_UNITY "Compile each target's sources in batches (unity build)" ON)
option(AQUAVOX_CCACHE "Compile through ccache when it is installed" ON)
option(AQUAVOX_MOLD "Link with mold when it is installed" ON)

if(AQUAVOX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(AQUAVOX_CCACHE_PROGRAM ccache)
    if(AQUAVOX_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env
            CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
            CCACHE_NOHASHDIR=true
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${AQUAVOX_CCACHE_PROGRAM})
        message(STATUS "Compiling through ${AQUAVOX_CCACHE_PROGRAM}")
    endif()
endif()

if(AQUAVOX_MOLD)
    find_program(AQUAVOX_MOLD_PROGRAM mold)
    if(AQUAVOX_MOLD_PROGRAM)
        include(CheckLinkerFlag)
        check_linker_flag(CXX "-fuse-ld=mold" AQUAVOX_LINKER_MOLD)
        if(AQUAVOX_LINKER_MOLD)
            add_link_options(-fuse-ld=mold)
            message(STATUS "Linking with mold")
        endif()
    endif()
endif()

if(AQUAVOX_UNITY)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()
