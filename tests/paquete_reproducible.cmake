# Two builds of the same sources, in other folders and at another time, give the same .deb byte
# for byte: no build path, build time or checkout date may reach what is shipped.
cmake_minimum_required(VERSION 3.25)

set(otra "${BUILD}/prueba-paquete/otra-construccion")
file(REMOVE_RECURSE "${otra}")

include(${CMAKE_CURRENT_LIST_DIR}/ejecutar.cmake)

# A copy of the sources as they stand (the files git tracks or would, with the history beside them for the
# package's date): a new folder, new file dates.
ejecutar(git -C "${FUENTES}" ls-files --cached --others --exclude-standard)
string(STRIP "${SALIDA}" SALIDA)
string(REPLACE "\n" ";" archivos "${SALIDA}")
foreach(archivo ${archivos})
    get_filename_component(carpeta "${otra}/fuentes/${archivo}" DIRECTORY)
    file(COPY "${FUENTES}/${archivo}" DESTINATION "${carpeta}")
endforeach()
file(CREATE_LINK "${FUENTES}/.git" "${otra}/fuentes/.git" SYMBOLIC)

ejecutar(${CMAKE_COMMAND} -S "${otra}/fuentes" -B "${otra}/b" -DCMAKE_BUILD_TYPE=${TIPO} -DBUILD_TESTING=OFF)
ejecutar(${CMAKE_COMMAND} --build "${otra}/b" --target ridevavezuruvov documentacion -j 2)
ejecutar(cpack -G DEB -B "${otra}/deb" --config "${otra}/b/CPackConfig.cmake")

set(nombre ridevavezuruvov_1.00_amd64.deb)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${BUILD}/prueba-paquete/${nombre}" "${otra}/deb/${nombre}"
    RESULT_VARIABLE distintos)
if(distintos)
    message(FATAL_ERROR "los dos paquetes difieren: ${BUILD}/prueba-paquete/${nombre} y ${otra}/deb/${nombre} "
        "(diffoscope dice dónde)")
endif()
file(REMOVE_RECURSE "${otra}")
