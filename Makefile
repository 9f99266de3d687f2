# The entry points a person types; see README.md.
BUILD ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
# The build's own lines only: the makes that CMake runs below this one would name every folder they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test test-slow bench fuzz clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-main-job $(BUILD)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE slow

test-slow: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L slow

# Every fuzz target for FUZZ_SECONDS (default 60) each, FUZZ_JOBS (default 4) at once; see scripts/fuzz.
fuzz:
	@scripts/install-deps fuzz
	@scripts/fuzz

bench: build
	@$(BUILD)/bench/ovik_bench

clean:
	@rm -rf $(BUILD) build-fuzz
