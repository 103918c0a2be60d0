# juegos_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...>)
#
# Builds one Qt Test program and registers it with CTest. Every test runs on
# the offscreen platform, so the suite needs no display.
function(juegos_add_qtest name)
    if(NOT JUEGOS_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
        TIMEOUT 600)
endfunction()

# juegos_add_valgrind_test(<test target>)
#
# Runs an existing test program once more under valgrind's memcheck: any
# memory error or leak fails the test. Skipped in sanitizer builds, which
# check the same things their own way.
function(juegos_add_valgrind_test target)
    if(NOT JUEGOS_BUILD_TESTS OR JUEGOS_SANITIZE)
        return()
    endif()
    find_program(JUEGOS_VALGRIND valgrind REQUIRED)
    add_test(NAME ${target}_valgrind
             COMMAND ${JUEGOS_VALGRIND} --error-exitcode=1 --leak-check=full
                     --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
                     $<TARGET_FILE:${target}>)
    set_tests_properties(${target}_valgrind PROPERTIES TIMEOUT 900)
endfunction()
