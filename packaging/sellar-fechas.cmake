# Run by cpack once the files of a package are in its staging folder
# (CPACK_PRE_BUILD_SCRIPTS): every file and folder there takes the date
# SOURCE_DATE_EPOCH (set by packaging/fechas.cmake), so that the tar archives
# inside the .deb do not depend on when the sources were checked out or built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    return()
endif()
file(GLOB_RECURSE juegos_entradas LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(APPEND juegos_entradas "${CPACK_TEMPORARY_DIRECTORY}")
# touch -h: a link gets the date itself, its target is left alone.
foreach(juegos_trozo IN LISTS juegos_entradas)
    list(APPEND juegos_lista "${juegos_trozo}")
    list(LENGTH juegos_lista juegos_n)
    if(juegos_n GREATER_EQUAL 200)
        execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${juegos_lista}
                        COMMAND_ERROR_IS_FATAL ANY)
        set(juegos_lista)
    endif()
endforeach()
if(juegos_lista)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${juegos_lista}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
