# The release's zip, the same bytes from two builds of one commit: its entries carry the last
# commit's time (SOURCE_DATE_EPOCH, as the Debian package's files do, unless the builder gave one),
# in UTC, and fixed permissions, in a fixed order, with no extra fields of the file system.
# cmake -DZIP=<zip> -DFUENTES=<source tree> -DPROGRAMA=<exe> -DLICENCIA=<licence> -P hacer_zip.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../identity/fecha_de_la_version.cmake)
fecha_de_la_version("${FUENTES}" fecha)

set(contenido "${ZIP}.contenido")
file(REMOVE_RECURSE "${contenido}" "${ZIP}")
file(MAKE_DIRECTORY "${contenido}")
set(nombres)
foreach(archivo "${PROGRAMA}=ridevavezuruvov.exe" "${LICENCIA}=LICENSE.txt")
    # <origin>=<name in the zip>
    string(REGEX REPLACE "=[^=]*$" "" origen "${archivo}")
    string(REGEX REPLACE "^.*=" "" nombre "${archivo}")
    file(COPY_FILE "${origen}" "${contenido}/${nombre}")
    file(CHMOD "${contenido}/${nombre}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND touch -d "@${fecha}" "${contenido}/${nombre}" COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND nombres "${nombre}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -q "${ZIP}" ${nombres}
    WORKING_DIRECTORY "${contenido}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${contenido}")
