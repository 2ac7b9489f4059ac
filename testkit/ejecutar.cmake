# For the test scripts: runs a command that must succeed, and leaves its output (standard output
# and error together) in SALIDA; stops the script with both when it fails.
function(ejecutar)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    if(NOT resultado EQUAL 0)
        message(FATAL_ERROR "falló: ${ARGN}\n${salida}")
    endif()
    set(SALIDA "${salida}" PARENT_SCOPE)
endfunction()
