# Thin front over CMake. Every target installs what is missing first.
#   make run                 build and start Vendrilo
#   make run GAME=dupliko    build and start Dupliko
#   make test                build and run every test headless
#   make test-sanitize       the same tests under address/undefined sanitizers
#   make bench               build and run the benchmarks: search, card turn, deal, start-up, long session
#   make package             build the Debian packages build/$(PRESET)/{vendrilo,dupliko,dupliko-data}_*.deb
#   make screenshots         retake the screenshots in docs/capturas
#   make fuzz                fuzz the sowing rules for FUZZ_SECONDS (clang, libFuzzer)
#   make fuzz-gif            fuzz Dupliko's GIF structure check for FUZZ_SECONDS

GAME   ?= vendrilo
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PRESET ?= release
BIN     = build/$(PRESET)/bin

ifeq ($(GAME),dupliko)
PROGRAM = Dupliko
else ifeq ($(GAME),vendrilo)
PROGRAM = Vendrilo
else
$(error GAME must be vendrilo or dupliko)
endif

FUZZ_SECONDS ?= 60
FUZZ_SEED    ?= 1

.PHONY: all deps build run test test-sanitize bench package screenshots fuzz fuzz-gif clean

all: build

deps:
	@scripts/install-deps

build/%/build.ninja: | deps
	cmake --preset $*

build: deps build/$(PRESET)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	cd $(BIN) && ./$(PROGRAM)

test: build
	ctest --preset $(PRESET)

test-sanitize: deps build/asan/build.ninja
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build
	scripts/run-benchmarks build/$(PRESET)
	scripts/bench-reparto build/$(PRESET)
	scripts/bench-arranque build/$(PRESET)
	scripts/bench-sesion build/$(PRESET)

package: build
	cmake --build --preset $(PRESET) --target package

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
