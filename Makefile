# Thin wrapper over CMake. `make test` sets up a fresh Debian machine, checks
# the formatting and the page's lint, builds and passes every test; `make run`
# builds and starts the program; `make format` rewrites the sources as the
# checks want them; `make install` copies a built program onto the desktop,
# `make deb` packages it.

BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc)
CMAKE_GEN := -G Ninja
PREFIX    ?= /usr/local

.PHONY: all deps configure build check-style format test test-unit test-asan bench run install uninstall deb clean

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

# Before the builds, so a formatting or lint fault fails at once.
check-style: deps
	scripts/check-style

# Lint fixes first, then Prettier formats what they leave. ESLint lists the
# faults it cannot fix; they are left for a person (and fail check-style).
format: deps
	git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i
	cd frontend && { npx --no-install eslint --fix . || true; } && npx --no-install prettier --write --log-level warn .

test: check-style test-unit test-asan

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/tamrivo

# Copies only, so `sudo make install` leaves the build folder as it was (build
# first, as yourself). DESTDIR stages the files for a packager. What was
# written, DESTDIR included, is listed apart from install_manifest.txt, which
# leaves DESTDIR out and which cpack and the tests rewrite.
install:
	@test -x $(BUILD_DIR)/tamrivo || { echo "make install: nothing built in $(BUILD_DIR); run 'make build' first" >&2; exit 1; }
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip
	sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt > $(BUILD_DIR)/installed-files.txt
	chown --reference=$(BUILD_DIR) $(BUILD_DIR)/install_manifest.txt $(BUILD_DIR)/installed-files.txt

uninstall:
	cmake -DMANIFEST=$(BUILD_DIR)/installed-files.txt -P cmake/Uninstall.cmake

deb: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
