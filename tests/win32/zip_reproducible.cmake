# Two builds of the same sources, in other folders, at another time, in another time zone and with
# another umask, give the same release zip byte for byte, as two `make windows` of one commit must:
# no build path, build time, time zone or permission of the builder may reach what is shipped.
cmake_minimum_required(VERSION 3.25)

set(otra "${BUILD}/prueba-zip/otra-construccion")
file(REMOVE_RECURSE "${otra}")

include(${CMAKE_CURRENT_LIST_DIR}/../../testkit/copiar_fuentes.cmake)

# The zip of the build that the tests ran.
ejecutar(${CMAKE_COMMAND} --build "${BUILD}/windows-x86_64" --target zip)
file(GLOB zips "${BUILD}/windows-x86_64/win32/zip/*.zip")
list(LENGTH zips cuantos)
if(NOT cuantos EQUAL 1)
    message(FATAL_ERROR "no hay un zip en ${BUILD}/windows-x86_64/win32/zip: ${zips}")
endif()
get_filename_component(nombre "${zips}" NAME)

copiar_fuentes("${FUENTES}" "${otra}/fuentes")

# Where the time zone is fourteen hours ahead of UTC (a POSIX rule: no time zone data needed) and files are made for their owner alone.
set(otro_entorno env TZ=KIR-14 sh -c "umask 077 && exec \"$@\"" -)
ejecutar(${otro_entorno} ${CMAKE_COMMAND} --preset windows-x86_64 -S "${otra}/fuentes" -B "${otra}/b")
ejecutar(${otro_entorno} ${CMAKE_COMMAND} --build "${otra}/b" --target zip -j 1)

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${zips}" "${otra}/b/win32/zip/${nombre}"
    RESULT_VARIABLE distintos)
if(distintos)
    message(FATAL_ERROR "los dos zips difieren: ${zips} y ${otra}/b/win32/zip/${nombre} (diffoscope dice dónde)")
endif()
file(REMOVE_RECURSE "${otra}")
