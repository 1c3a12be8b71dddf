# How libraries, QML modules and test programs are declared.

set(CORVENNA_CORE_HEADERS
    <QByteArray> <QDateTime> <QList> <QMetaMethod> <QObject> <QPointer> <QString> <QVariant>
    <algorithm> <array> <chrono> <functional> <map> <memory> <mutex> <optional> <ranges> <span> <vector>)
set(CORVENNA_QUICK_HEADERS ${CORVENNA_CORE_HEADERS} <QColor> <QQmlListProperty> <QQuickItem> <coroutine> <qqml.h>)
set(CORVENNA_SCREEN_HEADERS [["defs/Account.h"]] [["engine/Engine.h"]] [["net/events/Event.h"]])

# Lists the files that match the patterns below the current folder, at any depth.
function(corvenna_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# corvenna_library(name [QUICK] [FOLDERS ...] [USES ...])
# A static library of every source in FOLDERS (default: the current folder). QUICK precompiles Qt Quick's headers too.
function(corvenna_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "FOLDERS;USES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.h OUTPUT_VARIABLE headers)
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE sources)
    corvenna_glob(files ${headers} ${sources})

    add_library(${name} STATIC ${files})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_QUICK)
        target_precompile_headers(${name} PRIVATE ${CORVENNA_QUICK_HEADERS})
    else()
        target_precompile_headers(${name} PRIVATE ${CORVENNA_CORE_HEADERS})
    endif()
    # Patch slots, script classes and QML types register themselves at start-up, so no object file may be dropped.
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

# corvenna_tests(folder [QUICK] USES ...)
# The program `<folder>-tests`, made of every source in tests/<folder>. CTest runs each test in a process of its own.
function(corvenna_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "USES")
    corvenna_glob(files ${folder}/*.h ${folder}/*.cpp)
    add_executable(${folder}-tests ${files})
    target_link_libraries(${folder}-tests PRIVATE test_main ${arg_USES})
    if(arg_QUICK)
        target_precompile_headers(${folder}-tests PRIVATE ${CORVENNA_QUICK_HEADERS} <gmock/gmock.h>)
    else()
        target_precompile_headers(${folder}-tests PRIVATE ${CORVENNA_CORE_HEADERS} <gmock/gmock.h>)
    endif()
    # Tests are run once and compiled often.
    target_compile_options(${folder}-tests PRIVATE -O0)
    corvenna_discover_tests(${folder})
endfunction()

function(corvenna_discover_tests folder)
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# corvenna_screen_tests(name folder)
# A program of the tests in tests/<folder>, which play the real scenes. All of them share one precompiled header.
function(corvenna_screen_tests name folder)
    corvenna_glob(files ${folder}/*.h ${folder}/*.cpp)
    add_executable(${name} ${files} support/main.cpp)
    target_link_libraries(${name} PRIVATE test_main test_screens)
    target_precompile_headers(${name} REUSE_FROM test_screens)
    target_compile_options(${name} PRIVATE -O0)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE OFF)
endfunction()

# corvenna_qml_module(name uri IMPORTS ... [FOLDERS ...] [RESOURCES ...])
# Makes a library a QML module: its QML_ELEMENT classes and every QML file in FOLDERS (default: the current folder).
# Whoever imports the module gets its IMPORTS too, so a scene file needs a single import line.
function(corvenna_qml_module name uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "IMPORTS;FOLDERS;RESOURCES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.qml OUTPUT_VARIABLE patterns)
    corvenna_glob(scenes ${patterns})
    string(REPLACE . / folder ${uri})
    if(NOT CORVENNA_COMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()

    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT ${no_cachegen}
        RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder}
        IMPORTS ${arg_IMPORTS} DEPENDENCIES QtQuick QML_FILES ${scenes} RESOURCES ${arg_RESOURCES})

    # Each scene's bindings are compiled to C++ where their types are known, and to bytecode where not, in a source
    # file of its own. Compiled bindings read and write properties past the JavaScript heap, so that play leaves little
    # garbage to collect: a collection marks the whole scene and takes longer than a frame. As one file the scenes'
    # sources compile in seconds, not minutes.
    get_target_property(bytecode ${name} SOURCES)
    list(FILTER bytecode INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    if(bytecode)
        set_source_files_properties(${bytecode} PROPERTIES UNITY_GROUP bytecode)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()

    # The generated registration includes each header by its bare name. It runs once, so it need not be optimised.
    list(TRANSFORM arg_FOLDERS APPEND /*.h OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE header_folders ${patterns})
    list(TRANSFORM header_folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp PROPERTIES
        INCLUDE_DIRECTORIES "${header_folders}" COMPILE_OPTIONS -O0 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
