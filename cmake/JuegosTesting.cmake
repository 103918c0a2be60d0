# juegos_test_environment(<test> [<NAME>=<value>...])
#
# The environment CTest gives a test: none of the caller's settings that
# change how Qt, GTK, D-Bus or the locale behave (the list below), the C.UTF-8
# locale, the offscreen platform, plus the variables given here, which the
# test sets itself. Test programs built by juegos_add_qtest rebuild their
# environment from nothing at start-up anyway (testing/entorno), also when
# run by hand; this covers the tests that are not such programs (scripts,
# valgrind), and names the given variables to the start-up
# (JUEGOS_ENTORNO_DE_LA_PRUEBA), which keeps them.
set(JUEGOS_VARIABLES_AJENAS
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_IM_MODULE QT_PLUGIN_PATH
    QT_QPA_PLATFORM_PLUGIN_PATH QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION
    QT_XCB_GL_INTEGRATION QT_LOGGING_RULES QT_MESSAGE_PATTERN QT_DEBUG_PLUGINS
    GTK_THEME GTK_MODULES GTK2_RC_FILES GDK_BACKEND GDK_SCALE GDK_DPI_SCALE
    XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_SESSION_DESKTOP DESKTOP_SESSION
    KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
    DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    SESSION_MANAGER NO_AT_BRIDGE XMODIFIERS XCURSOR_THEME XCURSOR_SIZE LD_PRELOAD
    LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY
    LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION)
function(juegos_test_environment test)
    set(propias)
    foreach(asignacion IN LISTS ARGN)
        string(REGEX REPLACE "=.*" "" nombre "${asignacion}")
        list(APPEND propias ${nombre})
    endforeach()
    set(ajenas ${JUEGOS_VARIABLES_AJENAS})
    if(propias)
        list(REMOVE_ITEM ajenas ${propias})
    endif()
    list(TRANSFORM ajenas APPEND "=unset:")
    list(JOIN propias "," lista)
    # CTest applies these after ENVIRONMENT: a variable set for a test by
    # other means than this function's arguments does not reach it.
    set_property(TEST ${test} PROPERTY ENVIRONMENT_MODIFICATION ${ajenas})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen ${ARGN} "JUEGOS_ENTORNO_DE_LA_PRUEBA=${lista}")
endfunction()

# juegos_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> LABELS <labels...>
#                  [PROGRAM <target> <macro>] [DEFINITIONS <definitions...>]
#                  [LAUNCHER <target>] [TIMEOUT <seconds>])
#
# Builds one Qt Test program and registers it with CTest. Every test runs on
# the offscreen platform, so the suite needs no display, in an environment of
# its own (juegos_test_environment and the start-up it links). The labels sort the
# suite for `ctest -L`:
#   logica      the widget-free libraries, a few seconds in all
#   ventana     the windows on the offscreen platform
#   escritorio  the real programs on a private Xvfb with openbox
#   compositores the real programs on GNOME's and KDE's compositors, nested in
#               such an Xvfb: left out of the default test presets, run by
#               `make test-compositors` (JUEGOS_COMPOSITORES)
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
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES} juegos_entorno_propio)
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
        LABELS "${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT})
    juegos_test_environment(${name})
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
    juegos_test_environment(${nombre})
endfunction()

# GNOME's and KDE's compositors (scripts/install-compositors): their tests are
# built and registered only where both are installed, so that a machine
# without them builds and tests exactly as before.
find_program(JUEGOS_MUTTER mutter)
find_program(JUEGOS_KWIN kwin_wayland)
find_program(JUEGOS_XWAYLAND Xwayland)
if(JUEGOS_MUTTER AND JUEGOS_KWIN AND JUEGOS_XWAYLAND)
    set(JUEGOS_COMPOSITORES ON)
else()
    set(JUEGOS_COMPOSITORES OFF)
endif()
