# Thin front over CMake. Every target installs what is missing first.
#   make run                 build and start Vendrilo
#   make run GAME=dupliko    build and start Dupliko
#   make test                build and run every test headless
#   make test LABELS=logica  only the tests with that label (a ctest -L regex)
#   make test-sanitize       the same tests under address/undefined sanitizers
#   make test-compositors    install GNOME's and KDE's compositors, then run the
#                            games on them (the release build, headless)
#   make bench               build and run the benchmarks: search, card turn, deal, start-up, long session
#   make package             build the Debian packages build/$(PRESET)/{vendrilo,dupliko,dupliko-data}_*.deb
#   make reproducible        build the packages twice in two fresh clones and compare them byte for byte
#   make format-check        list the C++ files that do not follow .clang-format
#   make tidy                clang-tidy with .clang-tidy over the project's sources
#   make screenshots         retake the screenshots in docs/capturas
#   make fuzz                fuzz the sowing rules for FUZZ_SECONDS (clang, libFuzzer)
#   make fuzz-gif            fuzz Dupliko's GIF structure check for FUZZ_SECONDS
#
# WERROR=ON (or OFF) configures the build folder with JUEGOS_WERROR: the
# stricter warnings, all of them errors, as CI builds.

GAME   ?= vendrilo
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PRESET ?= release
BIN     = build/$(PRESET)/bin
WERROR ?=
LABELS ?=

ifeq ($(GAME),dupliko)
PROGRAM = Dupliko
else ifeq ($(GAME),vendrilo)
PROGRAM = Vendrilo
else
$(error GAME must be vendrilo or dupliko)
endif

FUZZ_SECONDS ?= 60
FUZZ_SEED    ?= 1

# The date of the sources, as Debian's tools hand it down: what the
# environment says, otherwise the last commit's date. Qt's rcc dates the
# files it embeds by it, and cpack the files of the packages.
ifeq ($(origin SOURCE_DATE_EPOCH),undefined)
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

CONFIGURE_FLAGS = $(if $(WERROR),-DJUEGOS_WERROR=$(WERROR))
CTEST_FLAGS     = $(if $(LABELS),-L '$(LABELS)')

.PHONY: all deps build run test test-sanitize test-compositors bench package reproducible format-check tidy \
        screenshots fuzz fuzz-gif clean

all: build

deps:
	@scripts/install-deps

build/%/build.ninja: | deps
	cmake --preset $* $(CONFIGURE_FLAGS)

build: deps build/$(PRESET)/build.ninja
	$(if $(WERROR),cmake --preset $(PRESET) $(CONFIGURE_FLAGS) >/dev/null)
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	cd $(BIN) && ./$(PROGRAM)

test: build
	ctest --preset $(PRESET) $(CTEST_FLAGS)

test-sanitize: deps build/asan/build.ninja
	$(if $(WERROR),cmake --preset asan $(CONFIGURE_FLAGS) >/dev/null)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan $(CTEST_FLAGS)

# Configures again after the install: a build folder made before the
# compositors were there then registers their tests.
test-compositors: deps build/release/build.ninja
	scripts/install-compositors
	cmake --preset release $(CONFIGURE_FLAGS) >/dev/null
	cmake --build --preset release -j $(JOBS)
	ctest --preset compositores

# Configures again first: a build folder made before libbenchmark-dev was
# installed then finds it.
bench: deps build/$(PRESET)/build.ninja
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)
	scripts/run-benchmarks build/$(PRESET)
	scripts/bench-reparto build/$(PRESET)
	scripts/bench-arranque build/$(PRESET)
	scripts/bench-sesion build/$(PRESET)

# cpack gives the members of a .deb the permissions its umask leaves them;
# 022 makes them the same on every machine, as dpkg-deb's own.
package: build
	umask 022 && cmake --build --preset $(PRESET) --target package

reproducible: deps
	scripts/check-reproducible

format-check: deps
	scripts/check-format

tidy: build
	JOBS=$(JOBS) scripts/run-tidy build/$(PRESET)

screenshots: build
	scripts/screenshots build/$(PRESET)

fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DJUEGOS_FUZZ=ON -DJUEGOS_BUILD_TESTS=OFF \
	    -DJUEGOS_BUILD_BENCHMARKS=OFF -DJUEGOS_DUPLIKO=OFF
	cmake --build build/fuzz --target fuzz_reglas -j $(JOBS)
	scripts/run-fuzz build/fuzz/vendrilo/fuzz/fuzz_reglas vendrilo/fuzz/corpus $(FUZZ_SECONDS) $(FUZZ_SEED)

# The check is plain C++: no Qt, no windows, only the one target is built.
fuzz-gif: deps
	cmake -S . -B build/fuzz-gif -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DJUEGOS_FUZZ=ON -DJUEGOS_BUILD_TESTS=OFF \
	    -DJUEGOS_BUILD_BENCHMARKS=OFF -DJUEGOS_VENDRILO=OFF
	cmake --build build/fuzz-gif --target fuzz_gif -j $(JOBS)
	scripts/run-fuzz build/fuzz-gif/dupliko/fuzz/fuzz_gif dupliko/fuzz/corpus $(FUZZ_SECONDS) $(FUZZ_SEED)

clean:
	rm -rf build
