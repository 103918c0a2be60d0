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
