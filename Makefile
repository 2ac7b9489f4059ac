# Two entry points. `make run` is for players: it installs what building and running the program
# needs, builds the program alone and starts it. `make test` is for developers: it installs what the
# tests need too, builds everything and runs every test. Both build into build/.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
# The same tree built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; its
# tests carry the sanitizers' options themselves.
SAN_DIR ?= build-san
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian 12 packages. What building and running the program needs: the compiler and CMake, Python
# (the build reads the windows' designs with it), Qt with its platform plugins, libxcb's headers
# (the windows keep off the task bar through it), the fonts that stand in for Comic Sans MS and
# Arial, and Qt's own texts in Spanish.
RUN_PACKAGES := \
	cmake make g++ pkg-config python3 \
	qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev \
	fonts-comic-neue fonts-liberation2 qt6-translations-l10n
# What `make web` needs: CMake and Python for the build, emscripten, fonttools with brotli, Pillow
# for the installed page's icons, and rcssmin for the page's style.
WEB_PACKAGES := cmake make python3 emscripten node-acorn fonttools python3-brotli python3-pil python3-rcssmin
# What the quick check needs besides: the Wayland platform that the no-display test opens, and
# Pillow, with which a test draws the committed pictures and icons again.
CHECK_PACKAGES := qt6-wayland python3-pil
# What the tests, the package's checks and the benchmark need besides, by what uses them; a new
# kind of test adds its own line.
# The benchmark.
TEST_PACKAGES := $(CHECK_PACKAGES) libxcb-damage0-dev
# Desktops of their own for the end-to-end tests, and qt6ct, whose colour schemes the colour test
# reads.
TEST_PACKAGES += xvfb xauth openbox xdotool x11-utils imagemagick dbus-daemon qt6ct
# The Wayland desktop of the end-to-end tests: the compositor, its virtual keyboard and its
# screenshots.
TEST_PACKAGES += sway wtype grim
# The screen reader's test.
TEST_PACKAGES += orca python3-pyatspi python3-gi gir1.2-atspi-2.0 at-spi2-core gsettings-desktop-schemas
# The desktop entry, the metadata and the Debian package, judged by Debian's own tools
# (hardening-check is devscripts').
TEST_PACKAGES += desktop-file-utils appstream dpkg-dev git lintian man-db devscripts
# The Windows programs that the tests build: both cross-built (Pillow turns the picture into a
# bitmap), their resources read back (pefile), the x86-64 one run under Wine.
TEST_PACKAGES += g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686 cpp wine wine64
TEST_PACKAGES += python3-pil python3-pefile
# The Windows installer, built by wixl, read back by msitools, and installed, upgraded and removed
# under Wine (above).
TEST_PACKAGES += wixl msitools
# The web edition, which the tests build and run: emscripten (its JavaScript optimiser uses acorn)
# and fonttools with brotli for the fonts; Node.js and Chromium for its tests, with playwright-core
# from npm (package-lock.json).
TEST_PACKAGES += $(WEB_PACKAGES) nodejs chromium
# The web edition's rows in two more engines: Firefox ESR (driven by puppeteer-core) and WebKitGTK's
# MiniBrowser through its WebDriver (selenium-webdriver), on Xvfb (above).
TEST_PACKAGES += firefox-esr webkit2gtk-driver
# What `make windows` needs: CMake and Python for the build with Pillow (the picture as a bitmap),
# the cross compilers for both releases, zip, and wixl for the installers.
WINDOWS_PACKAGES := cmake make python3 python3-pil g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-i686 zip wixl

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps deps-run deps-check deps-windows deps-web build build-san check test run bench windows web bench-web clean

all: build

deps-run: PAQUETES = $(RUN_PACKAGES)
deps-check: PAQUETES = $(RUN_PACKAGES) $(CHECK_PACKAGES)
deps: PAQUETES = $(RUN_PACKAGES) $(TEST_PACKAGES)
deps-windows: PAQUETES = $(WINDOWS_PACKAGES)
deps-web: PAQUETES = $(WEB_PACKAGES)
deps deps-run deps-check deps-windows deps-web:
	@missing=""; \
	for p in $(PAQUETES); do \
		dpkg-query -W -f='$${db:Status-Status}' "$$p" 2>/dev/null | grep -qx installed || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:$$missing"; \
		$(SUDO) apt-get update && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

# The program alone: no tests, benchmark or Windows program are configured or built. A build folder
# that `make test` set up keeps its tests (ctest there still finds them); only the program is built.
# The configurations themselves are CMakePresets.json's.
PRUEBAS_CONFIGURADAS = $(shell sed -n 's/^BUILD_TESTING:BOOL=//p' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null)
run: deps-run
	cmake --preset plain -B $(BUILD_DIR) -DBUILD_TESTING=$(or $(PRUEBAS_CONFIGURADAS),OFF)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target ridevavezuruvov
	$(BUILD_DIR)/qt/ridevavezuruvov

# Everything: the program, the tests, the benchmark and, for the tests, the Windows program.
build: deps
	+$(MAKE) --no-print-directory -j $(JOBS) arbol-plain

build-san: deps
	+$(MAKE) --no-print-directory -j $(JOBS) arbol-san

# The quick check, for the loop of changing and trying: the tests of the engine, of the rules every
# front end shares and of the Qt windows on the offscreen platform (label `rapida`), and only what
# they need built. It configures build/ with the tests once; later runs leave the configuration to
# the build, which redoes it when a CMakeLists.txt changes.
check: deps-check
	@[ "$(PRUEBAS_CONFIGURADAS)" = ON ] || cmake --preset plain -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pruebas_rapidas
	cd $(BUILD_DIR) && ctest -L rapida --output-on-failure -j $(JOBS)

# The npm packages of the web edition's tests, as package-lock.json pins them; npm comes with
# Node.js, or from Debian where it does not.
node_modules/.instalado: package-lock.json | deps
	@command -v npm >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
	npm ci --no-audit --no-fund --no-progress --loglevel=error
	touch $@

# A failed test runs once more before it fails the run: the desktop and screen-reader tests share
# two processors with each other, and a rare lost race (Orca reading a page twice as it loads, a
# window manager placing a window late) is not a fault of the program. A fault fails both runs, and
# the first failure's output stays in the log. REPETIR= runs each test once.
REPETIR ?= --repeat until-pass:2

# Every test, in the plain build and again under the sanitizers (the web edition's in the plain
# build only). The two trees are built side by side on one pool of $(JOBS) jobs: while one links
# or configures alone, the other compiles.
test: node_modules/.instalado deps
	+$(MAKE) --no-print-directory -j $(JOBS) arbol-plain arbol-san
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(REPETIR)
	cd $(SAN_DIR) && ctest --output-on-failure -j $(JOBS) $(REPETIR)

# Each tree configured, then built on the jobs that the make running it hands out.
.PHONY: arbol-plain arbol-san
arbol-plain:
	cmake --preset plain -B $(BUILD_DIR) -DBUILD_TESTING=ON
	+cmake --build $(BUILD_DIR)
arbol-san:
	cmake --preset sanitized -B $(SAN_DIR)
	+cmake --build $(SAN_DIR)

# Start-up time and peak memory of the program, to its first window mapped and to the first frame
# drawn in it, against a bare Qt window and a one-label window (which Qt maps before it lays out its
# text; D is the same window laying its text out first), on a private X server with no window
# manager, in an environment of its own.
bench: build
	env -i PATH=/usr/bin:/bin HOME=$$(mktemp -d) LANG=C.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
		$(BUILD_DIR)/bench/medir_arranque -n 40 -- $(BUILD_DIR)/qt/ridevavezuruvov \
		-- $(BUILD_DIR)/bench/ventana_vacia -- $(BUILD_DIR)/bench/ventana_etiqueta \
		-- $(BUILD_DIR)/bench/ventana_etiqueta --maquetar

# The program for Windows, cross-built from the same sources as the tests build it: the stripped
# x86-64 build is the release, dist/windows/ridevavezuruvov.exe, zipped with the licence; i686/
# beside it holds the stripped build for old 32-bit Windows. Each has its installer beside the zip,
# ridevavezuruvov-<version>-x64.msi and -x86.msi. Nothing for a debugger ships (no symbols, no
# debugging sections); build-windows-*/win32/con_simbolos/ keeps each build with them.
windows: deps-windows
	rm -rf dist/windows && mkdir -p dist/windows/i686
	for destino in x86_64:dist/windows i686:dist/windows/i686; do \
		arq=$${destino%%:*}; \
		cmake --preset windows-$$arq && \
		cmake --build build-windows-$$arq -j $(JOBS) --target ridevavezuruvov && \
		cp build-windows-$$arq/win32/ridevavezuruvov.exe $${destino#*:}/ || exit 1; \
	done
	for exe in dist/windows/ridevavezuruvov.exe dist/windows/i686/ridevavezuruvov.exe; do \
		if x86_64-w64-mingw32-objdump -h $$exe | grep -q '\.debug' || \
			! x86_64-w64-mingw32-nm $$exe 2>&1 | grep -q 'no symbols'; then \
			echo "$$exe: lleva símbolos o secciones de depuración"; exit 1; \
		fi; \
	done
	cmake --build build-windows-x86_64 --target zip
	cp build-windows-x86_64/win32/zip/*.zip dist/windows/
	for arq in x86_64 i686; do \
		cmake --build build-windows-$$arq --target msi && cp build-windows-$$arq/win32/msi/*.msi dist/windows/ || exit 1; \
	done

# The web edition: dist/web/ is everything a static web host serves.
web: deps-web
	emcmake cmake --preset web
	cmake --build build-web -j $(JOBS)
	rm -rf dist/web && mkdir -p dist && cp -R build-web/web/sitio dist/web

# What a first visit downloads, and the page's start screen against an empty page and against the
# same start screen as one self-contained file, first and second visits, in headless Chromium and
# Firefox ESR, on the local network and on a shaped slow one, in an environment of its own.
# RONDAS=n changes the number of rounds.
bench-web: web node_modules/.instalado
	env -i PATH=/usr/bin:/bin HOME=$$(mktemp -d) LANG=C.UTF-8 node bench/web/medir_pagina.js dist/web $(if $(RONDAS),-n $(RONDAS))

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) build-windows-i686 build-windows-x86_64 build-web dist node_modules
