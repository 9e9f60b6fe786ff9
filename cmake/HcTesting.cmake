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
    hc_test_cost(${name})
endfunction()

# The suites that take longest start first, so that no long one starts last and runs on alone
# while the other core idles. CTest orders by these until a tree has timings of its own (a
# clean clone, CI), by those after. Seconds, as measured on a 2-core machine.
set(_hc_long_suites
    accessibility_focus_mark 40
    tst_bus 35
    tst_endtoend 40
    tst_pulseaudioendpoints 21
    tst_twowriters 14
    tst_tray 12
    tst_soundsurround 10
    tst_pulseaudiorecovery 9
    tst_wayland 9
    accessibility_atspi 8)

# hc_test_cost(<test>): gives a test of the table above its cost; called in the folder that
# added the test (CMake sets test properties only there).
function(hc_test_cost name)
    list(FIND _hc_long_suites ${name} at)
    if(at GREATER_EQUAL 0)
        math(EXPR at "${at} + 1")
        list(GET _hc_long_suites ${at} seconds)
        set_tests_properties(${name} PROPERTIES COST ${seconds})
    endif()
endfunction()
