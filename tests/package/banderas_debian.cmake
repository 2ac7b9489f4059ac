# The hardening flags written in endurecimiento.cmake (which `make run` builds with, having no
# dpkg-dev) held to what dpkg-buildflags gives a Debian package with every hardening feature on:
# each flag it gives is among them, but for the three that are the build's own choice.
cmake_minimum_required(VERSION 3.25)

include(${FUENTES}/testkit/ejecutar.cmake)
include(${FUENTES}/endurecimiento.cmake)
set(escritas ${ZUMBA_ENDURECIMIENTO_COMPILAR} ${ZUMBA_ENDURECIMIENTO_FORTIFICAR} ${ZUMBA_ENDURECIMIENTO_ENLAZAR})

set(vistas 0)
foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
    ejecutar(${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${variable})
    separate_arguments(banderas UNIX_COMMAND "${SALIDA}")
    foreach(bandera ${banderas})
        # Debugging information (which the package would strip), the optimisation level (the build
        # type's), and the build folder's path mapped away.
        if(bandera MATCHES "^(-g|-O[0-9s]|-ffile-prefix-map=.*)$")
            continue()
        endif()
        if(NOT bandera IN_LIST escritas)
            message(FATAL_ERROR "dpkg-buildflags da ${bandera} en ${variable}, que endurecimiento.cmake no tiene:\n"
                "${escritas}")
        endif()
        math(EXPR vistas "${vistas} + 1")
    endforeach()
endforeach()
# Fortify, the stack protector, format checks, read-only relocations and immediate binding at least.
if(vistas LESS 6)
    message(FATAL_ERROR "dpkg-buildflags dio solo ${vistas} banderas de endurecimiento")
endif()
