# The Windows installer, built by Debian's wixl from the identity's WiX template: the same bytes from
# every build of one commit. Its product code is derived from the version and the architecture, so
# that each version is a product of its own for Windows Installer and the upgrade code ties them.
# cmake -DMSI=<installer> -DFUENTES=<source tree> -DPLANTILLA=<.wxs.in> -DPROGRAMA=<exe> -DICONO=<ico>
#       -DPLATAFORMA=<x64|x86> -DVERSION=<version> -DZUMBA_PRODUCTO=<name> -DZUMBA_EDITOR=<publisher>
#       -DZUMBA_CODIGO_ACTUALIZACION=<uuid> -DZUMBA_ESPACIO_PRODUCTOS=<uuid> -DPYTHON=<python>
#       -P hacer_msi.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../identity/fecha_de_la_version.cmake)
fecha_de_la_version("${FUENTES}" fecha)

find_program(WIXL wixl)
if(NOT WIXL)
    message(FATAL_ERROR "falta wixl (paquete wixl)")
endif()
string(UUID CODIGO_PRODUCTO NAMESPACE ${ZUMBA_ESPACIO_PRODUCTOS} NAME "${VERSION} ${PLATAFORMA}" TYPE SHA1 UPPER)

# wixl takes its files by names relative to where it runs; they go into the cabinet with their
# modification time, which is the release's date here.
set(obra "${MSI}.obra")
file(REMOVE_RECURSE "${obra}" "${MSI}")
file(MAKE_DIRECTORY "${obra}")
configure_file("${PLANTILLA}" "${obra}/ridevavezuruvov.wxs" @ONLY)
file(COPY_FILE "${PROGRAMA}" "${obra}/ridevavezuruvov.exe")
file(COPY_FILE "${ICONO}" "${obra}/ridevavezuruvov.ico")
foreach(archivo ridevavezuruvov.exe ridevavezuruvov.ico)
    execute_process(COMMAND touch -d "@${fecha}" "${obra}/${archivo}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${WIXL} -a ${PLATAFORMA} -o "${MSI}" ridevavezuruvov.wxs
    WORKING_DIRECTORY "${obra}" RESULT_VARIABLE resultado ERROR_VARIABLE errores)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "wixl falló:\n${errores}")
endif()
# What wixl writes of the time of the build and of chance, made the release's.
execute_process(COMMAND ${PYTHON} "${CMAKE_CURRENT_LIST_DIR}/msi_reproducible.py" "${MSI}" ${fecha}
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${obra}")
