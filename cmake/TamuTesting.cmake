# tamu_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable per area; it runs with the offscreen platform so
# that widget tests need no display, on a screen of a fixed size (offscreen.json).
function(tamu_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tamu_options tamu_testsupport ${ARG_LIBS}
        GTest::gtest Qt6::Test)
    # Tests copy the delivered tables from beside the executables.
    if(TARGET tamu_standarddaten)
        add_dependencies(${name} tamu_standarddaten)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/offscreen.json;LC_ALL=C.UTF-8"
        WORKING_DIRECTORY ${TAMU_BIN_DIR})
endfunction()
