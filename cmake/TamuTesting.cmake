# tamu_add_test(NAME [XVFB] SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable per area; it runs with the offscreen platform so
# that widget tests need no display, on a screen of a fixed size (offscreen.json).
# XVFB: the test starts programs that need a display (LibreOffice); it runs
# on a virtual one of its own, which must not reset when its last client
# leaves: LibreOffice restarts itself on a new profile.
find_program(TAMU_XVFB_RUN xvfb-run)
function(tamu_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tamu_options tamu_testsupport ${ARG_LIBS}
        GTest::gtest Qt6::Test)
    # Tests copy the delivered tables from beside the executables.
    if(TARGET tamu_standarddaten)
        add_dependencies(${name} tamu_standarddaten)
    endif()
    if(ARG_XVFB AND TAMU_XVFB_RUN)
        add_test(NAME ${name} COMMAND ${TAMU_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -noreset"
            $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/offscreen.json;LC_ALL=C.UTF-8"
        WORKING_DIRECTORY ${TAMU_BIN_DIR})
endfunction()
