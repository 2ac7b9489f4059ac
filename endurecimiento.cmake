# The hardening flags that Debian builds every package with, written once for every build that
# includes this file.
#
# Linux: what `dpkg-buildflags` gives with DEB_BUILD_MAINT_OPTIONS=hardening=+all, less its -g and
# -O2 (the build type's choice) and its -ffile-prefix-map (which names the build's folder). Debian
# 12's dpkg-buildflags gives all but stack-clash and control-flow protection; Debian 13's gives
# those too, and GCC 12 has them. The test banderas_debian holds these to dpkg-buildflags' own.
set(ZUMBA_ENDURECIMIENTO_COMPILAR -Wdate-time -fstack-protector-strong -fstack-clash-protection -fcf-protection
    -Wformat -Werror=format-security)
set(ZUMBA_ENDURECIMIENTO_FORTIFICAR -D_FORTIFY_SOURCE=2)
set(ZUMBA_ENDURECIMIENTO_ENLAZAR -Wl,-z,relro -Wl,-z,now)

# Windows (MinGW-w64): the same stack protector and checked buffer functions, both from GCC's
# libssp, which the linker brings in (statically, like the rest) when told of the protector; an
# image that may load anywhere, with data that never runs, and on x86-64 anywhere in the 64-bit
# space. Windows probes every large stack frame by itself, and its control-flow guard is one GCC
# cannot emit.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(ZUMBA_ENDURECIMIENTO_COMPILAR -fstack-protector-strong -Wformat -Werror=format-security)
    set(ZUMBA_ENDURECIMIENTO_ENLAZAR -fstack-protector-strong -Wl,--dynamicbase -Wl,--nxcompat)
    if(ZUMBA_ARQ STREQUAL "x86_64")
        list(APPEND ZUMBA_ENDURECIMIENTO_ENLAZAR -Wl,--high-entropy-va)
    endif()
endif()
