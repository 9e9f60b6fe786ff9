# SPDX-License-Identifier: GPL-3.0-or-later
# ccache, when it is installed, is the launcher of every compile: the normal build, the Debian
# package's (dh configures with this file too), the sanitizer and fuzzing builds. Nothing needs
# it: without ccache, or with -DHC_CCACHE=OFF, the compiler runs directly.
#
# Precompiled headers (cmake/HcPrecompiled.cmake) are cached only when ccache may be sloppy about
# the macros and time stamps in them, so the launcher adds those two to the configured
# sloppiness. A launcher given on the command line is kept; a bare "ccache" given there gets the
# same additions, or every file that uses a precompiled header would be compiled uncached.
# Where the cache lives is ccache's own setting; scripts/ccache-env names it for the scripts
# (and for dh, which gives the build a temporary HOME).
#
# HC_CCACHE=0 in the environment makes OFF the default of a new tree: .ci/run sets it, since a
# CI machine is fresh every time and thrown away after the run, so its cache would never be read
# back, and filling it costs (with precompiled headers ccache runs the preprocessor besides the
# compiler on every miss: about a second a file here).
set(_hc_ccache_default ON)
if(NOT "$ENV{HC_CCACHE}" STREQUAL "")
    set(_hc_ccache_default "$ENV{HC_CCACHE}")
endif()
option(HC_CCACHE "Compile through ccache when it is installed" ${_hc_ccache_default})

if(HC_CCACHE)
    find_program(HC_CCACHE_PROGRAM ccache)
    mark_as_advanced(HC_CCACHE_PROGRAM)
endif()

if(HC_CCACHE AND HC_CCACHE_PROGRAM)
    set(_hc_sloppiness "$ENV{CCACHE_SLOPPINESS}")
    if(NOT _hc_sloppiness)
        execute_process(COMMAND ${HC_CCACHE_PROGRAM} --get-config sloppiness
                        OUTPUT_VARIABLE _hc_sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
    endif()
    string(REPLACE " " "" _hc_sloppiness "${_hc_sloppiness}")
    foreach(_hc_item pch_defines time_macros)
        if(NOT _hc_sloppiness MATCHES "(^|,)${_hc_item}(,|$)")
            string(APPEND _hc_sloppiness ",${_hc_item}")
        endif()
    endforeach()
    string(REGEX REPLACE "^," "" _hc_sloppiness "${_hc_sloppiness}")
    set(_hc_launcher env "CCACHE_SLOPPINESS=${_hc_sloppiness}" ${HC_CCACHE_PROGRAM})
    foreach(_hc_lang C CXX)
        if(NOT CMAKE_${_hc_lang}_COMPILER_LAUNCHER
           OR CMAKE_${_hc_lang}_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
            set(CMAKE_${_hc_lang}_COMPILER_LAUNCHER ${_hc_launcher})
        endif()
    endforeach()
endif()
