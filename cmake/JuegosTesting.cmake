# juegos_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> LABELS <labels...>)
#
# Builds one Qt Test program and registers it with CTest. Every test runs on
# the offscreen platform, so the suite needs no display. The labels sort the
# suite for `ctest -L`:
#   logica      the widget-free libraries, a few seconds in all
#   ventana     the windows on the offscreen platform
#   escritorio  the real programs on a private Xvfb with openbox
#   paquete     the installed tree and the Debian packages
#   valgrind    the reruns under valgrind (juegos_add_valgrind_test)
function(juegos_add_qtest name)
    if(NOT JUEGOS_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS "${ARG_LABELS}"
        TIMEOUT 600)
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
