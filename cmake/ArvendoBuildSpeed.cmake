# What keeps the build fast as the suite grows (docs/build.md): the compiler
# cache, the linker, the debug information, and the precompiled headers and
# unity builds that cmake/Arvendo.cmake's helpers give every library and
# test program.

option(ARVENDO_UNITY_BUILD "Compile each library as a few merged sources" ON)
option(ARVENDO_PRECOMPILED_HEADERS "Precompile the Qt and standard headers" ON)
option(ARVENDO_FAST_LINKER "Link with lld when the compiler can" ON)
option(ARVENDO_SPLIT_DWARF "Keep debug information out of the link (-gsplit-dwarf)" ON)
# Fewest compiled sources a group of alike targets needs to get a
# precompiled header (arvendo_share_precompiled_headers).
set(ARVENDO_PCH_MIN_SOURCES 8)

# Every compile goes through cmake/compile.sh: ccache (when installed) set
# so that another clone of the same tree on this machine (CI builds one
# right after a developer's build) hits the cache, and a readable hint when
# a merged (unity) source fails. Paths are hashed relative to the folder
# holding the clone, never the working folder. Set here rather than in a
# user's ccache.conf so that every machine gets it.
find_program(CCACHE_PROGRAM ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    get_filename_component(arvendo_ccache_base ${CMAKE_SOURCE_DIR} DIRECTORY)
    if(arvendo_ccache_base STREQUAL "/")
        set(arvendo_ccache_base ${CMAKE_SOURCE_DIR})
    endif()
    set(arvendo_ccache ${CCACHE_PROGRAM})
    if(NOT arvendo_ccache)
        set(arvendo_ccache -)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile.sh ${arvendo_ccache_base} ${arvendo_ccache})
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

if(ARVENDO_FAST_LINKER)
    check_linker_flag(CXX -fuse-ld=lld ARVENDO_HAVE_LLD)
    if(ARVENDO_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Debug information in .dwo files beside the objects: the linker no longer
# copies it into every program.
if(ARVENDO_SPLIT_DWARF)
    check_cxx_compiler_flag(-gsplit-dwarf ARVENDO_HAVE_SPLIT_DWARF)
    if(ARVENDO_HAVE_SPLIT_DWARF)
        add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
    endif()
endif()

# clang stamps its precompiled headers with the time they were made, which
# makes every clone's different; without the stamp ccache can reuse them.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# arvendo_share_precompiled_headers(TARGET SOURCES...) - TARGET gets a
# precompiled header of the Qt (<Q...>) and standard (<name>) headers its
# SOURCES include, shared with every target compiled with the same flags.
# Targets are grouped once the whole project is configured (their flags
# are known only then): a group's first target makes the header, from the
# includes of the whole group, and the others reuse it (REUSE_FROM). A
# group with fewer than ARVENDO_PCH_MIN_SOURCES compiled sources gets none:
# making a header costs about what seven or eight sources save by it
# (measured on the core library: 15 s to make, 2 s saved per unity batch).
function(arvendo_share_precompiled_headers target)
    if(NOT ARVENDO_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(scheduled GLOBAL PROPERTY ARVENDO_PCH_TARGETS SET)
    if(NOT scheduled)
        cmake_language(EVAL CODE "
            cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _arvendo_assign_precompiled_headers)")
    endif()
    set_property(GLOBAL APPEND PROPERTY ARVENDO_PCH_TARGETS ${target})
    set_property(GLOBAL PROPERTY ARVENDO_PCH_SOURCES_${target} ${ARGN})
endfunction()

# _arvendo_properties(TARGET PREFIX OUT) - the values of TARGET's
# PREFIX-COMPILE_DEFINITIONS, _OPTIONS and _FEATURES, as one list.
function(_arvendo_properties target prefix out)
    set(all)
    foreach(property DEFINITIONS OPTIONS FEATURES)
        get_target_property(values ${target} ${prefix}COMPILE_${property})
        if(values)
            list(APPEND all ${values})
        endif()
    endforeach()
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# _arvendo_flags_key(TARGET OUT) - a text that is the same for two targets
# compiled with the same flags: their kind, their own definitions and
# options, and those every library they link passes on.
function(_arvendo_flags_key target out)
    get_target_property(type ${target} TYPE)
    _arvendo_properties(${target} "" key)
    list(APPEND key ${type})
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    if(NOT pending)
        set(pending)
    endif()
    while(pending)
        list(POP_FRONT pending lib)
        # Link-only entries pass on nothing to the compiler.
        if(lib MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET ${lib} OR lib IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${lib})
        _arvendo_properties(${lib} INTERFACE_ passed)
        list(APPEND key ${passed})
        get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
        if(next)
            list(APPEND pending ${next})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES key)
    list(SORT key)
    string(MD5 key "${key}")
    set(${out} ${key} PARENT_SCOPE)
endfunction()

# _arvendo_system_includes(OUT SOURCES...) - the <Q...> and <name> headers
# SOURCES include, sorted.
function(_arvendo_system_includes out)
    set(headers)
    foreach(src IN LISTS ARGN)
        file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
            if(header MATCHES "^Q[A-Za-z]+(/Q[A-Za-z]+)?$" OR header MATCHES "^[a-z_]+$")
                list(APPEND headers "<${header}>")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    list(SORT headers)
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

function(_arvendo_assign_precompiled_headers)
    get_property(targets GLOBAL PROPERTY ARVENDO_PCH_TARGETS)
    set(groups)
    foreach(target IN LISTS targets)
        _arvendo_flags_key(${target} key)
        if(NOT key IN_LIST groups)
            list(APPEND groups ${key})
            set(members_${key})
            set(sources_${key})
            set(units_${key} 0)
        endif()
        list(APPEND members_${key} ${target})
        get_property(sources GLOBAL PROPERTY ARVENDO_PCH_SOURCES_${target})
        list(APPEND sources_${key} ${sources})
        # What the target compiles: each source, or each batch of a unity build.
        set(cpp ${sources})
        list(FILTER cpp INCLUDE REGEX "\\.cpp$")
        list(LENGTH cpp units)
        get_target_property(unity ${target} UNITY_BUILD)
        if(unity AND units GREATER 0)
            get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
            if(batch STREQUAL "batch-NOTFOUND" OR batch STREQUAL "")
                set(batch 8)   # CMake's default
            elseif(batch EQUAL 0)
                set(batch ${units})
            endif()
            math(EXPR units "(${units} + ${batch} - 1) / ${batch}")
        endif()
        math(EXPR units_${key} "${units_${key}} + ${units}")
    endforeach()
    foreach(key IN LISTS groups)
        if(units_${key} LESS ARVENDO_PCH_MIN_SOURCES)
            continue()
        endif()
        _arvendo_system_includes(headers ${sources_${key}})
        if(NOT headers)
            continue()
        endif()
        list(POP_FRONT members_${key} owner)
        target_precompile_headers(${owner} PRIVATE ${headers})
        foreach(target IN LISTS members_${key})
            target_precompile_headers(${target} REUSE_FROM ${owner})
        endforeach()
    endforeach()
endfunction()
