# Read by cpack before it makes the packages (CPACK_PROJECT_CONFIG_FILE).
#
# Every date in the packages is the date of the sources: SOURCE_DATE_EPOCH
# when the environment gives it, as Debian's tools do, otherwise the date of
# the last commit. cpack itself dates the archive members and the control
# files by SOURCE_DATE_EPOCH; the files installed into its staging folder
# carry their own times (checkout, build), which packaging/sellar-fechas.cmake
# sets to the same date just before they are packed.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(
        COMMAND git -C "${CPACK_JUEGOS_FUENTES}" log -1 --format=%ct
        OUTPUT_VARIABLE juegos_fecha OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE juegos_git ERROR_QUIET)
    if(juegos_git EQUAL 0 AND juegos_fecha MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${juegos_fecha}")
    endif()
endif()
