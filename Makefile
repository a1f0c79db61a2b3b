# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over the CMake presets. `make run` and `make test` install what they lack first.
PRESET ?= default
BUILD_DIR_default := build
BUILD_DIR_asan := build-asan
BUILD_DIR_release := build-release
BUILD_DIR_clang := build-clang
BUILD_DIR := $(BUILD_DIR_$(PRESET))
# `make test WERROR=ON` turns warnings into errors (the CI build does), also in a build that is
# already configured.
WERROR ?=
CMAKE_ARGS := $(if $(WERROR),-DVELTRANO_WERROR=$(WERROR))
# Tests that time nothing run side by side, one per core; the test presets mark which run alone.
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-asan test-clang bench pictures format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ -n "$(CMAKE_ARGS)" ] || [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	    cmake --preset $(PRESET) $(CMAKE_ARGS); fi

build: configure
	cmake --build --preset $(PRESET)

run: configure
	cmake --build --preset $(PRESET) --target veltrano
	./$(BUILD_DIR)/veltrano

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The suite under AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer, the window's
# tests included; any report fails the test that caused it. The format check, the package and the
# soak (label "once") run in `make test` only: they find nothing more with sanitizers.
test-asan:
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(MAKE) test PRESET=asan

# The toolkit-free parts (the core, the controller, veltrano-curve) and their tests built with
# clang++ and libc++, warnings as errors; GoogleTest is compiled from Debian's sources for it.
# The tests of the label "once" are left to `make test` here too.
test-clang:
	$(MAKE) test PRESET=clang

# A long monkey soak of the window: `make soak SEED=1 COUNT=5000` (actions, nested ones included).
SEED ?= 1
COUNT ?= 5000
.PHONY: soak
soak: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/soak/veltrano-soak --seed $(SEED) --count $(COUNT)

# Figures, in a release build: the disc sum and a crossing without the window (medians of ten
# repetitions), then veltrano-curve as a process, the window's start to its first frame, a full
# run in the window and the window's memory (medians of 20 processes and 100 runs); then the live
# curves of the examples in hours and m/s against the published model and XO-3 b's measured points.
bench: deps
	@test -f build-release/build.ninja || cmake --preset release
	cmake --build --preset release --target veltrano-bench veltrano-window-bench \
	    veltrano-measurements
	./build-release/bench/veltrano-bench --benchmark_repetitions=10 \
	    --benchmark_report_aggregates_only=true
	./build-release/bench/veltrano-window-bench --repeats 20 --window-runs 100
	./build-release/bench/veltrano-measurements

# Both benchmarks once, as briefly as they go, in the build of `make test` (its preset builds them):
# that `make bench` still works, not its figures. CI runs it.
.PHONY: bench-smoke
bench-smoke: configure
	@grep -q '^VELTRANO_BENCHMARKS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	    cmake --preset $(PRESET) -DVELTRANO_BENCHMARKS=ON
	cmake --build --preset $(PRESET) --target veltrano-bench veltrano-window-bench
	./$(BUILD_DIR)/bench/veltrano-bench --benchmark_repetitions=1 --benchmark_min_time=0.01
	./$(BUILD_DIR)/bench/veltrano-window-bench --smoke

pictures: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tools/veltrano-pictures assets

# The web page and veltrano-curve in WebAssembly, built with Debian's emscripten; the extended
# precision is worked in software there. build-web/index.html is the whole page in one file: open
# it from the disc, or `make serve` and open http://localhost:8014/ (build-web/veltrano-curve.js
# and .wasm run with node).
.PHONY: web-deps web serve test-web bench-web
WEB_PORT ?= 8014
web-deps:
	@bash scripts/install-web-deps.sh

web: web-deps
	@test -f build-web/build.ninja || cmake --preset web
	cmake --build --preset web

serve: web
	@echo "Veltrano Effekt: http://localhost:$(WEB_PORT)/ (Strg+C beendet)"
	cd build-web && /usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The WebAssembly program prints what the native one prints, byte for byte, for a table of runs
# (the examples, every radius, limb darkening, speeds, start points outside the view) and random
# paths; it prints the time per run of each. Both fail alike on one table of failures (closed
# standard output, a reader that has gone, long and non-UTF-8 names). Then the page in Chromium,
# Firefox ESR and WebKitGTK (one after another, one browser session each) against the desktop's
# behaviour run natively: start, a run's curve pixel for pixel, drags with the mouse and a finger,
# an example, Pause/Schritt/Weiter, a run in a hidden page, junk pushed into the page's queue.
# `make test-web WEB_ENGINES=firefox` runs one.
WEB_RANDOM_RUNS ?= 20
WEB_ENGINES ?=
test-web: web configure
	cmake --build --preset $(PRESET) --target veltrano-curve veltrano-web-expected
	bash tests/precision/compare-curves.sh --random $(WEB_RANDOM_RUNS) ./$(BUILD_DIR)/veltrano-curve \
	    -- node --no-experimental-fetch build-web/veltrano-curve.js
	cmake --build --preset $(PRESET) --target test_cli
	VELTRANO_CURVE_NODE=build-web/veltrano-curve.js ./$(BUILD_DIR)/tests/cli/test_cli \
	    --gtest_filter='VeltranoCurveFailures.*'
	/usr/bin/python3 tests/web/test_page.py build-web $(BUILD_DIR) $(WEB_ENGINES)
	/usr/bin/python3 tests/web/test_language.py build-web

# Figures of the page in Chromium, Firefox ESR and WebKitGTK, each with the machine's load: load to
# first frame and to the ready program, paced runs at each tempo (crossing, step intervals, the
# processor share of all the browser's processes at "normal"), a run at "sofort", the page's size.
# `make bench` has the window's figures on the same machine. `make bench-web WEB_ENGINES=firefox`.
bench-web: web
	/usr/bin/python3 tests/web/bench_page.py build-web $(WEB_ENGINES)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release build-clang build-web

PREFIX ?= /usr/local
.PHONY: install package
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, from the release build with stripped programs, checked by lintian.
package:
	$(MAKE) build PRESET=release
	cd build-release && cpack -G DEB
	lintian --allow-root --fail-on error,warning build-release/veltrano_*_amd64.deb
