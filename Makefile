# Thin front over CMake. Every target installs what is missing first.
#   make run                 build and start Vendrilo
#   make run GAME=dupliko    build and start Dupliko
#   make test                build and run every test headless
#   make test-sanitize       the same tests under address/undefined sanitizers
#   make bench               build and run the benchmarks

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

.PHONY: all deps build run test test-sanitize bench clean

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

clean:
	rm -rf build
