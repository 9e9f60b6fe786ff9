# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled Qt headers. Parsing Qt's headers is most of what compiling one of our files costs,
# so each set below is compiled once per build tree, in a small object library of its own, and
# every Qt target reuses it (REUSE_FROM) instead of compiling its own copy.
#
# GCC takes a precompiled header only where the macros it was made with agree with the file's:
# Qt's usage requirements define QT_<MODULE>_LIB, and QtTest includes its widget or GUI helpers
# by those macros. So a target reuses the set made with exactly its Qt modules: core, gui or
# widgets, and a test_ variant of each for targets that link QtTest. CMake passes -Winvalid-pch,
# and warnings are errors under HC_WERROR, so a target given the wrong set fails to build
# instead of silently parsing the headers again.
#
# The sets are chosen for every target of the build at the end of the configuration
# (hc_precompile_all), so a new library or suite gets one without a line of its own. A target
# without Qt (the virtual headset), or one that sets HC_NO_PCH, gets none.
#
# The sets only speed compiling: every file still includes what it uses. scripts/lint parses the
# files without them (clang cannot read GCC's precompiled headers), so a missing include in src/
# or tools/ is found there.
option(HC_PCH "Precompile the Qt headers most files include" ON)

set(_hc_pch_core
    <QtGlobal> <QObject> <QPointer> <QString> <QStringList> <QByteArray> <QVector> <QList> <QMap>
    <QHash> <QSet> <QVariant> <QVariantMap> <QDebug> <QLoggingCategory> <QFile> <QFileInfo> <QDir>
    <QSaveFile> <QTextStream> <QSettings> <QStandardPaths> <QTimer> <QElapsedTimer> <QThread>
    <QMutex> <QMutexLocker> <QWaitCondition> <QCoreApplication> <QRegularExpression>)
set(_hc_pch_gui ${_hc_pch_core}
    <QGuiApplication> <QColor> <QPixmap> <QImage> <QPainter> <QFont> <QScreen> <QIcon>)
set(_hc_pch_widgets ${_hc_pch_gui}
    <QApplication> <QWidget> <QAbstractButton> <QPushButton> <QLabel> <QSlider> <QDial>
    <QLCDNumber> <QStackedWidget> <QDialog> <QMenu> <QAction> <QEvent>)

# hc_pch_target(<flavour>): the object library holding one set, made the first time it is asked for.
function(hc_pch_target flavour out)
    set(target hc_pch_${flavour})
    if(NOT TARGET ${target})
        string(REGEX REPLACE "^test_" "" modules ${flavour})
        set(headers ${_hc_pch_${modules}})
        set(libs)
        if(modules STREQUAL "widgets")
            list(APPEND libs Qt5::Widgets)
        elseif(modules STREQUAL "gui")
            list(APPEND libs Qt5::Gui)
        else()
            list(APPEND libs Qt5::Core)
        endif()
        if(flavour MATCHES "^test_")
            list(APPEND headers <QtTest> <QSignalSpy>)
            list(APPEND libs Qt5::Test)
        endif()
        add_library(${target} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
        target_link_libraries(${target} PRIVATE ${libs})
        target_precompile_headers(${target} PRIVATE ${headers})
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
    set(${out} ${target} PARENT_SCOPE)
endfunction()

# _hc_qt_modules(<target> <out>): the Qt modules whose usage requirements reach the target's
# compiles: its own link libraries, and what they pass on (link-only items pass no macros).
# "Other" among them stands for a library from outside that sets macros of its own (libpulse's
# _REENTRANT): no set is made with those, so such a target compiles without one.
function(_hc_qt_modules target out)
    set(seen)
    set(modules)
    get_target_property(queue ${target} LINK_LIBRARIES)
    if(NOT queue)
        set(queue)
    endif()
    while(queue)
        list(POP_FRONT queue item)
        if(item MATCHES "^\\$<LINK_ONLY:" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(item MATCHES "^Qt5::(Core|Gui|Widgets|Test|DBus)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
        if(TARGET ${item})
            get_target_property(imported ${item} IMPORTED)
            if(NOT imported)
                get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
                if(next)
                    list(APPEND queue ${next})
                endif()
            elseif(NOT item MATCHES "^Qt5::")
                get_target_property(options ${item} INTERFACE_COMPILE_OPTIONS)
                get_target_property(definitions ${item} INTERFACE_COMPILE_DEFINITIONS)
                if(definitions OR options MATCHES "(^|;)-(D|pthread)")
                    list(APPEND modules Other)
                endif()
            elseif(item MATCHES "^Qt5::(Widgets|Gui|Test|DBus)$")
                # Qt's own modules bring the ones beneath them.
                if(item STREQUAL "Qt5::Widgets")
                    list(APPEND modules Gui Core)
                else()
                    list(APPEND modules Core)
                endif()
            endif()
        endif()
    endwhile()
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

# A target that lists no header has its moc output included by its own files (a suite's
# "tst_x.moc"), so the file AUTOMOC compiles beside them holds nothing; with the set it would
# still load the precompiled headers (1.5 s, for each of some sixty suites).
function(_hc_skip_empty_mocs target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc OR sources MATCHES "\\.(h|hpp)(;|$)")
        return()
    endif()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(_hc_precompile_dir dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        if(target MATCHES "^hc_pch_")
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        get_target_property(skip ${target} HC_NO_PCH)
        if(skip OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        _hc_qt_modules(${target} modules)
        if(NOT "Core" IN_LIST modules OR "Other" IN_LIST modules)
            continue()
        endif()
        if("Widgets" IN_LIST modules)
            set(flavour widgets)
        elseif("Gui" IN_LIST modules)
            set(flavour gui)
        else()
            set(flavour core)
        endif()
        if("Test" IN_LIST modules)
            set(flavour test_${flavour})
        endif()
        hc_pch_target(${flavour} pch)
        target_precompile_headers(${target} REUSE_FROM ${pch})
        _hc_skip_empty_mocs(${target})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        _hc_precompile_dir(${sub})
    endforeach()
endfunction()

# Gives every Qt target of the build its set; called once all targets exist.
function(hc_precompile_all)
    if(HC_PCH)
        _hc_precompile_dir(${CMAKE_SOURCE_DIR})
    endif()
endfunction()
