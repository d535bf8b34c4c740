# Shared build helpers. Each library lists its sources by glob so that
# adding a class means adding its two files, nothing else. Libraries and
# test folders get precompiled headers and unity builds from these helpers
# (cmake/ArvendoBuildSpeed.cmake), so a new one is fast without extra lines.

# arvendo_library(NAME DIR LIBS...) - a static library of every .cpp in DIR,
# built as a unity build (a few merged sources: file-local names must not
# clash, docs/build.md) over a shared precompiled header.
function(arvendo_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${ARVENDO_UNITY_BUILD})
    arvendo_share_precompiled_headers(${name} ${sources})
endfunction()

# arvendo_allow_libs(TARGET LIBS...) - fail the configure step when TARGET
# links anything that is not in LIBS: a list of what a layer may use (the
# core library: QtCore, QtGui and named C libraries), so that a new
# dependency is a decision made here, never one that slips in. Checked at
# the end of the whole configure step, so link lines added anywhere count.
function(arvendo_allow_libs target)
    cmake_language(EVAL CODE "
        cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                       CALL _arvendo_check_allowed_libs [[${target}]] [[${ARGN}]])")
endfunction()

function(_arvendo_check_allowed_libs target allowed)
    set(linked)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libs ${target} ${property})
        if(libs)
            list(APPEND linked ${libs})
        endif()
    endforeach()
    foreach(lib IN LISTS linked)
        # A static library's private links reach its users as $<LINK_ONLY:lib>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(NOT lib IN_LIST allowed)
            message(FATAL_ERROR "${target} may link only ${allowed}, not ${lib}")
        endif()
    endforeach()
endfunction()

# arvendo_tests(LIBS...) - one QtTest program per tst_*.cpp in this folder,
# registered with CTest and run offscreen. Nothing of the clone's folders
# goes on their compile lines (tests find them through TestPaths), so that
# another clone's build hits the compiler cache, and programs built alike
# share one precompiled header.
function(arvendo_tests)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src IN LISTS tests)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE arvendo_testsupport ${ARG_LIBS})
        set_target_properties(${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
        arvendo_share_precompiled_headers(${name} ${src})
        # A test includes its own moc output, which leaves the generated
        # mocs_compilation.cpp empty: not worth loading the header for.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        arvendo_add_test(${name} COMMAND ${name})
    endforeach()
endfunction()

# arvendo_add_test(NAME COMMAND...) - a CTest test run offscreen with its own
# runtime folder (XDG_RUNTIME_DIR, where the programs put their message
# sockets), so tests run side by side, in one build or in two clones,
# without meeting on a socket. Extra ENVIRONMENT entries follow ENV.
function(arvendo_add_test name)
    cmake_parse_arguments(ARG "" "" "COMMAND;ENV" ${ARGN})
    set(runtime ${CMAKE_BINARY_DIR}/tests/run/${name})
    file(MAKE_DIRECTORY ${runtime})
    file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set(env QT_QPA_PLATFORM=offscreen "QT_LOGGING_RULES=qt.qpa.*=false" XDG_RUNTIME_DIR=${runtime} ${ARG_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
