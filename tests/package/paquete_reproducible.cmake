# Two builds of the same sources, in other folders and at another time, give the same .deb byte
# for byte: no build path, build time or checkout date may reach what is shipped.
cmake_minimum_required(VERSION 3.25)

set(otra "${BUILD}/prueba-paquete/otra-construccion")
file(REMOVE_RECURSE "${otra}")

include(${CMAKE_CURRENT_LIST_DIR}/../../testkit/copiar_fuentes.cmake)

copiar_fuentes("${FUENTES}" "${otra}/fuentes")

ejecutar(${CMAKE_COMMAND} -S "${otra}/fuentes" -B "${otra}/b" -DCMAKE_BUILD_TYPE=${TIPO} -DBUILD_TESTING=OFF)
ejecutar(${CMAKE_COMMAND} --build "${otra}/b" --target ridevavezuruvov documentacion -j 1)
ejecutar(cpack -G DEB -B "${otra}/deb" --config "${otra}/b/CPackConfig.cmake")

set(nombre ridevavezuruvov_${VERSION}_amd64.deb)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${BUILD}/prueba-paquete/${nombre}" "${otra}/deb/${nombre}"
    RESULT_VARIABLE distintos)
if(distintos)
    message(FATAL_ERROR "los dos paquetes difieren: ${BUILD}/prueba-paquete/${nombre} y ${otra}/deb/${nombre} "
        "(diffoscope dice dónde)")
endif()
file(REMOVE_RECURSE "${otra}")
