# Two builds of the installer from the same program give the same bytes, as two `make windows` of
# one commit must: the build's folder, its time, the time zone, the umask and the program file's
# own date reach nothing in it (win32/msi_reproducible.py says what wixl alone would leave).
# cmake -DORDENES=<instalador_otra_vez.cmake, written by instalador.cmake> -P instalador_reproducible.cmake
cmake_minimum_required(VERSION 3.25)
include(${ORDENES})
include(${CMAKE_CURRENT_LIST_DIR}/../../testkit/ejecutar.cmake)

if(NOT EXISTS "${MSI}")
    message(FATAL_ERROR "no está el instalador de la construcción: ${MSI}")
endif()
file(REMOVE_RECURSE "${OTRA_VEZ}")
file(MAKE_DIRECTORY "${OTRA_VEZ}/programa" "${OTRA_VEZ}/msi")
# The same program as another file, with another date.
file(COPY_FILE "${PROGRAMA}" "${OTRA_VEZ}/programa/ridevavezuruvov.exe")
# Where the time zone is fourteen hours ahead of UTC and files are made for their owner alone.
ejecutar(env TZ=KIR-14 sh -c "umask 077 && exec \"$@\"" - ${ORDEN})
get_filename_component(nombre "${MSI}" NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${MSI}" "${OTRA_VEZ}/msi/${nombre}"
    RESULT_VARIABLE distintos)
if(distintos)
    execute_process(COMMAND cmp -l "${MSI}" "${OTRA_VEZ}/msi/${nombre}" OUTPUT_VARIABLE bytes ERROR_QUIET)
    string(SUBSTRING "${bytes}" 0 2000 bytes)
    message(FATAL_ERROR "los dos instaladores difieren: ${MSI} y ${OTRA_VEZ}/msi/${nombre}\n"
        "(posición, octal, octal; msidump de msitools saca sus tablas y flujos para compararlos)\n${bytes}")
endif()
file(REMOVE_RECURSE "${OTRA_VEZ}")
