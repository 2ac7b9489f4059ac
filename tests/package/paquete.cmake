# The release as a Debian user gets it: installs the built program into a scratch folder, builds
# the .deb as a packager would, and checks it with Debian's own tools (lintian, man, readelf,
# dpkg-deb). Leaves the package and its unpacked tree in ${BUILD}/prueba-paquete for the tests after it.
cmake_minimum_required(VERSION 3.25)

set(carpeta "${BUILD}/prueba-paquete")
set(instalado "${carpeta}/instalado")
set(desempaquetado "${carpeta}/desempaquetado")
file(REMOVE_RECURSE "${carpeta}")

include(${CMAKE_CURRENT_LIST_DIR}/../../testkit/ejecutar.cmake)

function(exigir texto que)
    foreach(necesario ${ARGN})
        string(FIND "${texto}" "${necesario}" donde)
        if(donde EQUAL -1)
            message(FATAL_ERROR "${que}: falta «${necesario}» en\n${texto}")
        endif()
    endforeach()
endfunction()

# A library search path that nobody meant (a working directory, a folder beside the binary).
function(sin_rutas_de_busqueda binario)
    ejecutar(readelf -d "${binario}")
    if(SALIDA MATCHES "RPATH|RUNPATH")
        message(FATAL_ERROR "${binario} busca bibliotecas donde no debe:\n${SALIDA}")
    endif()
endfunction()

set(id es.zumbalandia.ridevavezuruvov)
set(archivos
    games/ridevavezuruvov
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/16x16/apps/${id}.png
    share/icons/hicolor/32x32/apps/${id}.png
    share/icons/hicolor/48x48/apps/${id}.png
    share/icons/hicolor/256x256/apps/${id}.png
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man6/ridevavezuruvov.6.gz
    share/man/es/man6/ridevavezuruvov.6.gz
    share/doc/ridevavezuruvov/copyright
    share/doc/ridevavezuruvov/changelog.gz)

ejecutar(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${instalado}/usr")
foreach(archivo ${archivos})
    if(NOT EXISTS "${instalado}/usr/${archivo}")
        message(FATAL_ERROR "no se instaló ${archivo}")
    endif()
endforeach()

# The menu shows the product's name.
ejecutar(desktop-file-validate "${instalado}/usr/share/applications/${id}.desktop")
file(STRINGS "${instalado}/usr/share/applications/${id}.desktop" entrada ENCODING UTF-8)
foreach(linea "Name=Test Zumbalandia Nº1" "Exec=ridevavezuruvov" "Icon=${id}")
    if(NOT linea IN_LIST entrada)
        message(FATAL_ERROR "a la entrada de escritorio le falta ${linea}")
    endif()
endforeach()

# The package, its control data and its contents.
ejecutar(cpack -G DEB -B "${carpeta}" --config "${BUILD}/CPackConfig.cmake")
set(paquete "${carpeta}/ridevavezuruvov_${VERSION}_amd64.deb")
ejecutar(dpkg-deb -f "${paquete}" Package Version Section Depends Recommends)
exigir("${SALIDA}" "control" "Package: ridevavezuruvov" "Version: ${VERSION}" "Section: games" libqt6widgets6
    qt6-qpa-plugins fonts-comic-neue fonts-liberation2 qt6-translations-l10n "Recommends: qt6-wayland")
# The summary that package managers list is the Description's first line.
ejecutar(dpkg-deb -f "${paquete}" Description)
string(REGEX MATCH "^[^\n]*" resumen "${SALIDA}")
if(NOT resumen STREQUAL "examen teórico de conducir de broma, en español")
    message(FATAL_ERROR "el resumen del paquete es «${resumen}»:\n${SALIDA}")
endif()
ejecutar(dpkg-deb -c "${paquete}")
foreach(archivo ${archivos})
    exigir("${SALIDA}" "contenido" " ./usr/${archivo}\n")
endforeach()

# Debian's own judgement: not one error or warning, and among its pedantic notes nothing shipped
# that the program does not need.
execute_process(COMMAND lintian -I --pedantic --fail-on error,warning "${paquete}"
    RESULT_VARIABLE resultado OUTPUT_VARIABLE informe ERROR_QUIET)
if(NOT resultado EQUAL 0 OR informe MATCHES "(^|\n)[EW]: " OR informe MATCHES "binary-has-unneeded-section")
    message(FATAL_ERROR "lintian (${resultado}):\n${informe}")
endif()

# Neither the binary that `make run` starts nor the packaged one looks for libraries elsewhere.
ejecutar(dpkg-deb -x "${paquete}" "${desempaquetado}")
sin_rutas_de_busqueda("${BUILD}/qt/ridevavezuruvov")
sin_rutas_de_busqueda("${desempaquetado}/usr/games/ridevavezuruvov")

# Debian's hardening, as hardening-check reads it off the packaged program: every line yes, but
# where it cannot see what the build did.
set(programa "${desempaquetado}/usr/games/ridevavezuruvov")
execute_process(COMMAND hardening-check --verbose "${programa}" OUTPUT_VARIABLE informe ERROR_VARIABLE informe)
foreach(rasgo "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding")
    exigir("${informe}" "hardening-check" " ${rasgo}: yes\n")
endforeach()
# Fortify: its checked functions replace only calls whose buffer size the compiler knows and the
# code does not; the program has none, and the memcpy and memmove it imports are those that
# libstdc++ calls as compiler builtins, which fortify leaves alone. Any other unchecked function
# (a strcpy, a sprintf) fails here.
string(REGEX MATCH " Fortify Source functions: ([^\n]*)\n((\t[^\n]*\n)*)" fortify "${informe}")
set(fortify "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\t(unprotected: (memcpy|memmove))?\n" "" otras "${CMAKE_MATCH_2}")
if(NOT (fortify STREQUAL "yes" OR (fortify STREQUAL "no, only unprotected functions found!" AND otras STREQUAL "")))
    message(FATAL_ERROR "hardening-check, fortify:\n${informe}")
endif()
# Stack clash: the probes go only into functions whose frame passes a page, and the program has
# none.
if(NOT informe MATCHES " Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)\n")
    message(FATAL_ERROR "hardening-check, stack clash:\n${informe}")
endif()
# Control flow: the linker marks a program as protected only when every object in it is, and Debian
# 12's C library starts programs with objects that are not (Scrt1.o, crti.o, crtn.o). The program's
# own code is: its functions begin with the landing instruction, hundreds of them, where a build
# without the protection has two.
if(NOT informe MATCHES " Control flow integrity: yes\n")
    exigir("${informe}" "hardening-check" " Control flow integrity: no, not found!\n")
    ejecutar(objdump -d --no-show-raw-insn "${programa}")
    string(REGEX MATCHALL "\tendbr64" aterrizajes "${SALIDA}")
    list(LENGTH aterrizajes aterrizajes)
    if(aterrizajes LESS 100)
        message(FATAL_ERROR "hardening-check, control flow: ${aterrizajes} endbr64\n${informe}")
    endif()
endif()

# The manual page: man finds it, Spanish or not, and formats it without a warning.
set(man ${CMAKE_COMMAND} -E env --unset=MANOPT MANPATH=${desempaquetado}/usr/share/man MANWIDTH=80 LANG=C.UTF-8 man)
foreach(idioma_y_ruta "es|es/man6" "C|man6")
    string(REPLACE "|" ";" par "${idioma_y_ruta}")
    list(GET par 0 idioma)
    list(GET par 1 ruta)
    ejecutar(${man} -L ${idioma} -w ridevavezuruvov)
    if(NOT SALIDA STREQUAL "${desempaquetado}/usr/share/man/${ruta}/ridevavezuruvov.6.gz\n")
        message(FATAL_ERROR "man -L ${idioma} no encuentra la página en ${ruta}: ${SALIDA}")
    endif()
    execute_process(COMMAND ${man} -L ${idioma} --warnings ridevavezuruvov
        RESULT_VARIABLE resultado OUTPUT_VARIABLE pagina ERROR_VARIABLE avisos)
    if(NOT resultado EQUAL 0 OR NOT avisos STREQUAL "")
        message(FATAL_ERROR "man --warnings (${resultado}):\n${avisos}")
    endif()
    exigir("${pagina}" "página de manual" "NOMBRE" "TECLADO" "OPCIONES" "ESTADO DE SALIDA" "ARCHIVOS"
        "/usr/games/ridevavezuruvov")
    # Spanish words are not broken across lines: groff would break them by English rules.
    if(pagina MATCHES "[^ ](-|‐)\n")
        message(FATAL_ERROR "man -L ${idioma} parte palabras al final de la línea:\n${pagina}")
    endif()
endforeach()
