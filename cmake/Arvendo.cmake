# Shared build helpers. Each library lists its sources by glob so that
# adding a class means adding its two files, nothing else.

# arvendo_library(NAME DIR LIBS...) - a static library of every .cpp in DIR.
function(arvendo_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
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
# registered with CTest and run offscreen.
function(arvendo_tests)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src IN LISTS tests)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE arvendo_testsupport ${ARG_LIBS} Qt6::Test)
        target_compile_definitions(${name} PRIVATE
            ARVENDO_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
            ARVENDO_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
        set_target_properties(${name} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false"
            TIMEOUT 300)
    endforeach()
endfunction()
