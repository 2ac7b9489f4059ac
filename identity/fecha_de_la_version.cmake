# The date that the release's files carry, the same from every build of one commit: SOURCE_DATE_EPOCH
# when the builder gives one, else the last commit's time (as the Debian package's files), else,
# without a history (sources from a tarball), a fixed date rather than the time of the build.
function(fecha_de_la_version fuentes variable)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(fecha "$ENV{SOURCE_DATE_EPOCH}")
    else()
        execute_process(COMMAND git -C "${fuentes}" log -1 --format=%ct
            OUTPUT_VARIABLE fecha OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE resultado ERROR_QUIET)
        if(NOT resultado EQUAL 0)
            set(fecha "")
        endif()
    endif()
    if(NOT fecha MATCHES "^[0-9]+$")
        set(fecha 315532800) # 1980-01-01, the first time a zip entry can hold
    endif()
    set(${variable} ${fecha} PARENT_SCOPE)
endfunction()
