# SPDX-License-Identifier: GPL-3.0-or-later
# hc_add_qtest(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [LABELS <labels...>])
#
# One QtTest executable registered with CTest. Tests run on the offscreen platform unless
# ENV overrides QT_QPA_PLATFORM (tests that need a real X server use the DISPLAY that
# scripts/test exports). Link `virtual_headset` in LIBS wherever the transport is used:
# it stands in for hidapi, so HidDevice runs unchanged against the simulated headset.
function(hc_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen" "HC_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
            "HC_BINARY_DIR=${CMAKE_BINARY_DIR}" ${ARG_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    hc_test_schedule(${name})
endfunction()

# The suites that take longest start first, so that no long one starts last and runs on alone
# while the other core idles. CTest orders by these until a tree has timings of its own (a
# clean clone, CI), by those after. Seconds, as measured on a 2-core machine.
set(_hc_long_suites
    accessibility_focus_mark 40
    tst_bus 35
    tst_endtoend 36
    tst_pulseaudioendpoints 14
    tst_twowriters 11
    tst_tray 12
    tst_soundsurround 10
    tst_pulseaudiorecovery 8
    tst_wayland 9
    accessibility_atspi 8)

# The suites that talk to the sound server scripts/test starts for all of them (PULSE_SERVER)
# and set or compare its volumes: one at a time, or one suite's volume change shows up in
# another's "nothing changed" (a window left to its default endpoints follows that server).
set(_hc_shared_sound_server_suites
    tst_pulseaudioendpoints tst_bus tst_busprofiles tst_mainwindow tst_configflows tst_languages)

# hc_test_schedule(<test>): a test's place in the tables above (its cost, the server it shares);
# called in the folder that added the test (CMake sets test properties only there).
function(hc_test_schedule name)
    list(FIND _hc_long_suites ${name} at)
    if(at GREATER_EQUAL 0)
        math(EXPR at "${at} + 1")
        list(GET _hc_long_suites ${at} seconds)
        set_tests_properties(${name} PROPERTIES COST ${seconds})
    endif()
    if(name IN_LIST _hc_shared_sound_server_suites)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK shared-sound-server)
    endif()
endfunction()
