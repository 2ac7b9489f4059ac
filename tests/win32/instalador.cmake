# The Windows installer, built as `make windows` builds it, from the Windows program that the tests
# build (CMakeLists.txt here includes this once that program and the conductor are set up).
set(CARPETA_WINDOWS ${PROJECT_BINARY_DIR}/windows-x86_64)
set(MSI ${CARPETA_WINDOWS}/win32/msi/ridevavezuruvov-${ZUMBA_VERSION}-x64.msi)
ExternalProject_Add_Step(programa_windows_x86_64 msi
    COMMAND ${CMAKE_COMMAND} --build ${CARPETA_WINDOWS} --target msi
    DEPENDEES build
    ALWAYS TRUE)

# An older version's installer from the same template, with the program's build that keeps its
# symbols (other bytes than the release's, so that the test sees which one an upgrade leaves).
set(VERSION_ANTERIOR 0.99)
if(NOT VERSION_ANTERIOR VERSION_LESS ZUMBA_VERSION)
    message(FATAL_ERROR "la versión anterior de la prueba (${VERSION_ANTERIOR}) no es anterior a ${ZUMBA_VERSION}")
endif()
include(${PROJECT_SOURCE_DIR}/win32/msi.cmake)
set(PROGRAMA_ANTERIOR ${CARPETA_WINDOWS}/win32/con_simbolos/ridevavezuruvov.exe)
set(CARPETA_ANTERIOR ${CMAKE_CURRENT_BINARY_DIR}/instalador-anterior)
zumba_orden_msi(orden_anterior ${CARPETA_ANTERIOR} ${PROGRAMA_ANTERIOR} x86_64 ${VERSION_ANTERIOR})
set(MSI_ANTERIOR ${CARPETA_ANTERIOR}/ridevavezuruvov-${VERSION_ANTERIOR}-x64.msi)
add_custom_target(instalador_anterior
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CARPETA_ANTERIOR}
    COMMAND ${orden_anterior}
    VERBATIM)
add_dependencies(instalador_anterior programa_windows_x86_64)

# Installed, started, refused in its older version, removed and upgraded under Wine, as a player
# does it.
qt_add_executable(tst_instalador
    tst_instalador.cpp tst_instalador.h tst_instalador_wine.cpp
    registro_exportado.cpp registro_exportado.h acceso_directo.cpp acceso_directo.h
    prefijo_wine.cpp prefijo_wine.h)
set_target_properties(tst_instalador PROPERTIES AUTOMOC ON)
target_link_libraries(tst_instalador PRIVATE escritorio_x diseno)
zumba_cabeceras(tst_instalador)
target_compile_definitions(tst_instalador PRIVATE
    MSI="${MSI}" MSI_ANTERIOR="${MSI_ANTERIOR}" PROGRAMA_WINDOWS="${PROGRAMA_WINDOWS_X86_64}"
    PROGRAMA_ANTERIOR="${PROGRAMA_ANTERIOR}" CONDUCTOR="${CONDUCTOR}"
    ICONO="${PROJECT_SOURCE_DIR}/identity/ridevavezuruvov.ico" PRODUCTO="${ZUMBA_PRODUCTO}"
    EDITOR="${ZUMBA_EDITOR}" VERSION_ANTERIOR="${VERSION_ANTERIOR}")
add_dependencies(tst_instalador programa_windows_x86_64 instalador_anterior)
zumba_registrar(tst_instalador COMMAND $<TARGET_FILE:tst_instalador>)
set_tests_properties(tst_instalador PROPERTIES LABELS e2e-windows TIMEOUT 300 COST 50)

# The installer built again from the same program elsewhere, later, in another time zone and with
# another umask, and compared byte for byte (zip_reproducible shows the program itself the same
# from every build). The command for that build is written here for the test's script.
set(OTRA_VEZ ${PROJECT_BINARY_DIR}/prueba-instalador)
zumba_orden_msi(orden_otra_vez ${OTRA_VEZ}/msi ${OTRA_VEZ}/programa/ridevavezuruvov.exe x86_64 ${ZUMBA_VERSION})
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/instalador_otra_vez.cmake
    "set(ORDEN [==[${orden_otra_vez}]==])\nset(OTRA_VEZ [==[${OTRA_VEZ}]==])\n"
    "set(PROGRAMA [==[${PROGRAMA_WINDOWS_X86_64}]==])\nset(MSI [==[${MSI}]==])\n")
zumba_registrar(instalador_reproducible COMMAND ${CMAKE_COMMAND}
    -DORDENES=${CMAKE_CURRENT_BINARY_DIR}/instalador_otra_vez.cmake
    -P ${CMAKE_CURRENT_LIST_DIR}/instalador_reproducible.cmake)
