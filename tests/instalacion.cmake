# Installs the built program into a scratch folder, then packs it as a .deb, and checks what a
# desktop needs: the program, its menu entry, its metadata and its icons, and the package's
# run-time dependencies.
cmake_minimum_required(VERSION 3.25)

set(destino "${BUILD}/prueba-instalacion")
file(REMOVE_RECURSE "${destino}")

function(ejecutar)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    if(NOT resultado EQUAL 0)
        message(FATAL_ERROR "falló: ${ARGN}\n${salida}")
    endif()
    set(SALIDA "${salida}" PARENT_SCOPE)
endfunction()

ejecutar(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${destino}/usr")
set(id es.zumbalandia.ridevavezuruvov)
foreach(archivo
        bin/ridevavezuruvov
        share/applications/${id}.desktop
        share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/16x16/apps/${id}.png
        share/icons/hicolor/32x32/apps/${id}.png
        share/icons/hicolor/48x48/apps/${id}.png
        share/icons/hicolor/256x256/apps/${id}.png
        share/icons/hicolor/scalable/apps/${id}.svg)
    if(NOT EXISTS "${destino}/usr/${archivo}")
        message(FATAL_ERROR "no se instaló ${archivo}")
    endif()
endforeach()
ejecutar(desktop-file-validate "${destino}/usr/share/applications/${id}.desktop")
file(STRINGS "${destino}/usr/share/applications/${id}.desktop" entrada)
foreach(linea "Name=Test" "Exec=ridevavezuruvov" "Icon=${id}"
        "Comment=Test para los uqe NO quieran sacarse el carnet de conducir.")
    if(NOT linea IN_LIST entrada)
        message(FATAL_ERROR "a la entrada de escritorio le falta ${linea}")
    endif()
endforeach()

# The Debian package, with its dependencies.
ejecutar(cpack -G DEB -B "${destino}/deb" --config "${BUILD}/CPackConfig.cmake")
file(GLOB paquete "${destino}/deb/*.deb")
ejecutar(dpkg-deb -f "${paquete}" Package Version Depends)
foreach(necesario "Package: ridevavezuruvov" "Version: 1.00" libqt6widgets6 qt6-qpa-plugins fonts-comic-neue
        fonts-liberation2 qt6-translations-l10n)
    string(FIND "${SALIDA}" "${necesario}" donde)
    if(donde EQUAL -1)
        message(FATAL_ERROR "el paquete no declara ${necesario}:\n${SALIDA}")
    endif()
endforeach()
ejecutar(dpkg-deb -c "${paquete}")
foreach(archivo ./usr/bin/ridevavezuruvov ./usr/share/applications/${id}.desktop
        ./usr/share/icons/hicolor/48x48/apps/${id}.png)
    string(FIND "${SALIDA}" "${archivo}" donde)
    if(donde EQUAL -1)
        message(FATAL_ERROR "el paquete no contiene ${archivo}")
    endif()
endforeach()
file(REMOVE_RECURSE "${destino}")
