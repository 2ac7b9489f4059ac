include(${CMAKE_CURRENT_LIST_DIR}/ejecutar.cmake)

# For the reproducibility tests: a copy of the sources in `fuentes` as they stand (the files git
# tracks or would, with the history linked beside them for the build's date) into `destino`, a new
# folder with new file dates.
function(copiar_fuentes fuentes destino)
    ejecutar(git -C "${fuentes}" ls-files --cached --others --exclude-standard)
    string(STRIP "${SALIDA}" SALIDA)
    string(REPLACE "\n" ";" archivos "${SALIDA}")
    foreach(archivo ${archivos})
        get_filename_component(carpeta "${destino}/${archivo}" DIRECTORY)
        file(COPY "${fuentes}/${archivo}" DESTINATION "${carpeta}")
    endforeach()
    file(CREATE_LINK "${fuentes}/.git" "${destino}/.git" SYMBOLIC)
endfunction()
