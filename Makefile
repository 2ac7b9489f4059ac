# Two entry points: `make run` and `make test`. Both install the Debian packages that are
# missing, then configure and build into build/.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
# The same tree built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; its
# tests carry the sanitizers' options themselves.
SAN_DIR ?= build-san
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Everything the build, the program and the tests need, from Debian 12.
PACKAGES := \
	cmake make g++ pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-damage0-dev \
	fonts-comic-neue fonts-liberation2 qt6-translations-l10n \
	binutils-mingw-w64-i686 cpp desktop-file-utils appstream dpkg-dev \
	xvfb xauth openbox xdotool x11-utils imagemagick dbus-daemon \
	git lintian man-db \
	orca python3-pyatspi python3-gi gir1.2-atspi-2.0 at-spi2-core gsettings-desktop-schemas \
	g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64
# What `make windows` needs: CMake, Python for the designs, the cross compilers for both builds, zip.
WINDOWS_PACKAGES := cmake make python3 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686 zip
# What `make web` needs: emscripten (its JavaScript optimiser uses acorn), and fonttools with brotli
# to convert the fonts. The web edition's tests add Node.js and Chromium, and playwright-core from
# npm (package-lock.json).
WEB_PACKAGES := emscripten node-acorn fonttools python3-brotli
WEB_TEST_PACKAGES := $(WEB_PACKAGES) nodejs chromium

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps deps-windows deps-web deps-web-test build build-san test run bench windows web bench-web clean

all: build

deps: PAQUETES = $(PACKAGES)
deps-windows: PAQUETES = $(WINDOWS_PACKAGES)
deps-web: PAQUETES = $(WEB_PACKAGES)
deps-web-test: PAQUETES = $(WEB_TEST_PACKAGES)
deps deps-windows deps-web deps-web-test:
	@missing=""; \
	for p in $(PAQUETES); do \
		dpkg-query -W -f='$${db:Status-Status}' "$$p" 2>/dev/null | grep -qx installed || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:$$missing"; \
		$(SUDO) apt-get update && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-san: deps
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBA_SANITIZERS=ON
	cmake --build $(SAN_DIR) -j $(JOBS)

# The npm packages of the web edition's tests, as package-lock.json pins them; npm comes with
# Node.js, or from Debian where it does not.
node_modules/.instalado: package-lock.json | deps-web-test
	@command -v npm >/dev/null || $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
	npm ci --no-audit --no-fund
	touch $@

# Every test, in the plain build and again under the sanitizers (the web edition's in the plain
# build only).
test: deps-web-test node_modules/.instalado build build-san
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/app/ridevavezuruvov

# Start-up time and peak memory of the program, to its first window mapped and to the first frame
# drawn in it, against a bare Qt window and a one-label window (which Qt maps before it lays out its
# text; D is the same window laying its text out first), on a private X server with no window
# manager, in an environment of its own.
bench: build
	env -i PATH=/usr/bin:/bin HOME=$$(mktemp -d) LANG=C.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
		$(BUILD_DIR)/bench/medir_arranque -n 40 -- $(BUILD_DIR)/app/ridevavezuruvov \
		-- $(BUILD_DIR)/bench/ventana_vacia -- $(BUILD_DIR)/bench/ventana_etiqueta \
		-- $(BUILD_DIR)/bench/ventana_etiqueta --maquetar

# The program for Windows, cross-built from the same sources as the tests build it: the stripped
# x86-64 build is the release, dist/windows/ridevavezuruvov.exe, zipped with the licence; i686/
# beside it holds the stripped build for old 32-bit Windows. Nothing for a debugger ships (no
# symbols, no debugging sections); build-windows-*/windows/con_simbolos/ keeps each build with them.
windows: deps-windows
	rm -rf dist/windows && mkdir -p dist/windows/i686
	for destino in x86_64:dist/windows i686:dist/windows/i686; do \
		arq=$${destino%%:*}; \
		cmake -S . -B build-windows-$$arq -DCMAKE_TOOLCHAIN_FILE=windows/mingw-w64.cmake -DZUMBA_ARQ=$$arq \
			-DCMAKE_BUILD_TYPE=Release && \
		cmake --build build-windows-$$arq -j $(JOBS) --target ridevavezuruvov && \
		cp build-windows-$$arq/windows/ridevavezuruvov.exe $${destino#*:}/ || exit 1; \
	done
	for exe in dist/windows/ridevavezuruvov.exe dist/windows/i686/ridevavezuruvov.exe; do \
		if x86_64-w64-mingw32-objdump -h $$exe | grep -q '\.debug' || \
			! x86_64-w64-mingw32-nm $$exe 2>&1 | grep -q 'no symbols'; then \
			echo "$$exe: lleva símbolos o secciones de depuración"; exit 1; \
		fi; \
	done
	cd dist/windows && cp ../../LICENSE LICENSE.txt && zip -X -q ridevavezuruvov-1.00-windows.zip ridevavezuruvov.exe LICENSE.txt && rm LICENSE.txt

# The web edition: dist/web/ is everything a static web host serves.
web: deps-web
	emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
	cmake --build build-web -j $(JOBS)
	rm -rf dist/web && mkdir -p dist && cp -R build-web/web/sitio dist/web

# What a first visit downloads, and the page's first paint and start screen against an empty page,
# in headless Chromium, in an environment of its own.
bench-web: web node_modules/.instalado
	env -i PATH=/usr/bin:/bin HOME=$$(mktemp -d) LANG=C.UTF-8 node bench/web/medir_pagina.js dist/web

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) build-windows-i686 build-windows-x86_64 build-web dist node_modules
