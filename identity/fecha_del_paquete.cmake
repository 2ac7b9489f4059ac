# Read by cpack before it builds a package. Two builds of one commit must give the same bytes, so
# every date in the package is the release's (fecha_de_la_version.cmake), unless the packager
# already gave one.
include(${CMAKE_CURRENT_LIST_DIR}/fecha_de_la_version.cmake)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    fecha_de_la_version("${CPACK_ZUMBA_FUENTES}" fecha)
    set(ENV{SOURCE_DATE_EPOCH} "${fecha}")
endif()
