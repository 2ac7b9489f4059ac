# Two entry points: `make run` and `make test`. Both install the Debian packages that are
# missing, then configure and build into build/.

BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Everything the build, the program and the tests need, from Debian 12.
PACKAGES := \
	cmake make g++ pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev \
	fonts-comic-neue fonts-liberation2 qt6-translations-l10n \
	binutils-mingw-w64-i686 cpp desktop-file-utils appstream dpkg-dev \
	xvfb xauth openbox xdotool x11-utils imagemagick

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build test run clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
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

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	$(BUILD_DIR)/app/ridevavezuruvov

clean:
	rm -rf $(BUILD_DIR)
