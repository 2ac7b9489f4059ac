# Cross-building the Windows program with Debian's MinGW-w64 (POSIX threads model).
# ZUMBA_ARQ: x86_64 (the release) or i686 (the extra build for old 32-bit Windows).
set(CMAKE_SYSTEM_NAME Windows)
set(ZUMBA_ARQ x86_64 CACHE STRING "x86_64 or i686")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUMBA_ARQ)
set(CMAKE_C_COMPILER ${ZUMBA_ARQ}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUMBA_ARQ}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${ZUMBA_ARQ}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZUMBA_ARQ}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
