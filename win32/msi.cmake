# How an installer is built (hacer_msi.cmake), shared by the release's build and the tests, which
# build an older version's installer from the same template.
# zumba_orden_msi(<variable> <folder> <program> <x86_64|i686> <version>): the command that builds
# <folder>/ridevavezuruvov-<version>-<x64|x86>.msi with that program in it.
function(zumba_orden_msi variable carpeta programa arq version)
    if(arq STREQUAL "x86_64")
        set(plataforma x64)
    else()
        set(plataforma x86)
    endif()
    set(${variable} ${CMAKE_COMMAND} -DMSI=${carpeta}/ridevavezuruvov-${version}-${plataforma}.msi
        -DFUENTES=${PROJECT_SOURCE_DIR} -DPLANTILLA=${ZUMBA_PLANTILLA_MSI} -DPROGRAMA=${programa}
        -DICONO=${PROJECT_SOURCE_DIR}/identity/ridevavezuruvov.ico -DPLATAFORMA=${plataforma} -DVERSION=${version}
        -DZUMBA_PRODUCTO=${ZUMBA_PRODUCTO} -DZUMBA_EDITOR=${ZUMBA_EDITOR}
        -DZUMBA_CODIGO_ACTUALIZACION=${ZUMBA_CODIGO_ACTUALIZACION} -DZUMBA_ESPACIO_PRODUCTOS=${ZUMBA_ESPACIO_PRODUCTOS}
        -DPYTHON=${Python3_EXECUTABLE} -P ${PROJECT_SOURCE_DIR}/win32/hacer_msi.cmake
        PARENT_SCOPE)
endfunction()
