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
endfunction()
