# juegos_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> LABELS <labels...>
#                  [PROGRAM <target> <macro>] [DEFINITIONS <definitions...>]
#                  [LAUNCHER <target>] [TIMEOUT <seconds>])
#
# Builds one Qt Test program and registers it with CTest. Every test runs on
# the offscreen platform, so the suite needs no display. The labels sort the
# suite for `ctest -L`:
#   logica      the widget-free libraries, a few seconds in all
#   ventana     the windows on the offscreen platform
#   escritorio  the real programs on a private Xvfb with openbox
#   paquete     the installed tree and the Debian packages
#   valgrind    the reruns under valgrind (juegos_add_valgrind_test)
#
# PROGRAM     a program the test starts: built before the test, its path
#             given to the test's code as the string <macro>
#             (PROGRAM Vendrilo TOLVARA_PROGRAMA).
# DEFINITIONS more compile definitions of the test's code (NAME="value").
# LAUNCHER    a program the test runs inside: CTest starts
#             `<launcher> <test program>` (LAUNCHER en_escritorio for a test
#             that opens its own windows on a private desktop).
# TIMEOUT     the CTest timeout in seconds, 600 unless given.
function(juegos_add_qtest name)
    if(NOT JUEGOS_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "LAUNCHER;TIMEOUT" "SOURCES;LIBRARIES;LABELS;PROGRAM;DEFINITIONS"
                          ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "juegos_add_qtest(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    if(ARG_PROGRAM)
        list(LENGTH ARG_PROGRAM partes)
        if(NOT partes EQUAL 2)
            message(FATAL_ERROR "juegos_add_qtest(${name}): PROGRAM takes a target and a macro name")
        endif()
        list(GET ARG_PROGRAM 0 programa)
        list(GET ARG_PROGRAM 1 macro)
        target_compile_definitions(${name} PRIVATE ${macro}="$<TARGET_FILE:${programa}>")
        add_dependencies(${name} ${programa})
    endif()

    if(ARG_LAUNCHER)
        add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS "${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
endfunction()

# juegos_add_valgrind_test(<test target>)
#
# Runs an existing test program once more under valgrind's memcheck: any
# memory error or leak fails the test. The test is named after the program,
# tolvara_arbol_test giving tolvara_arbol_valgrind_test. Skipped in sanitizer
# builds, which check the same things their own way. Labelled valgrind.
function(juegos_add_valgrind_test target)
    if(NOT JUEGOS_BUILD_TESTS OR JUEGOS_SANITIZE)
        return()
    endif()
    find_program(JUEGOS_VALGRIND valgrind REQUIRED)
    string(REGEX REPLACE "_test$" "_valgrind_test" nombre ${target})
    add_test(NAME ${nombre}
             COMMAND ${JUEGOS_VALGRIND} --error-exitcode=1 --leak-check=full
                     --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
                     $<TARGET_FILE:${target}>)
    set_tests_properties(${nombre} PROPERTIES TIMEOUT 900 LABELS valgrind)
endfunction()
