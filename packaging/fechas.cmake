# Read by cpack before it makes the packages (CPACK_PROJECT_CONFIG_FILE).
#
# Every date in the packages is the date of the sources: SOURCE_DATE_EPOCH
# when the environment gives it, as Debian's tools do, otherwise the date of
# the last commit. cpack dates by SOURCE_DATE_EPOCH the members of the .deb
# and every file and folder in its tar archives; without it they would carry
# the times of the checkout and of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(
        COMMAND git -C "${CPACK_JUEGOS_FUENTES}" log -1 --format=%ct
        OUTPUT_VARIABLE juegos_fecha OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE juegos_git ERROR_QUIET)
    if(juegos_git EQUAL 0 AND juegos_fecha MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${juegos_fecha}")
    endif()
endif()
