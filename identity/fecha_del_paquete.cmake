# Read by cpack before it builds a package. Two builds of one commit must give the same bytes,
# so every date in the package is the last commit's (SOURCE_DATE_EPOCH), unless the packager
# already gave one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_ZUMBA_FUENTES}" log -1 --format=%ct
        OUTPUT_VARIABLE fecha OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE resultado ERROR_QUIET)
    if(resultado EQUAL 0 AND fecha MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${fecha}")
    endif()
endif()
