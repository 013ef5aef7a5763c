# Thin wrapper over CMake. `make test` sets up a fresh Debian machine, builds
# and passes every test; `make run` builds and starts the program.

BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: all deps configure build test test-unit test-asan bench run clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test-unit: build
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

test-asan: deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAMRIVO_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) -L unit -j $(JOBS) --output-on-failure

test: test-unit test-asan

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/tamrivo

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
