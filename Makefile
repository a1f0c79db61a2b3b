# Thin wrapper over the CMake presets. `make run` and `make test` install what they lack first.
PRESET ?= default
BUILD_DIR_default := build
BUILD_DIR_asan := build-asan
BUILD_DIR_release := build-release
BUILD_DIR := $(BUILD_DIR_$(PRESET))

.PHONY: all deps configure build run test test-asan bench pictures format clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

run: configure
	cmake --build --preset $(PRESET) --target veltrano
	./$(BUILD_DIR)/veltrano

test: build
	ctest --preset $(PRESET)

# The whole suite under AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer; any
# report fails the test that caused it.
test-asan:
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(MAKE) test PRESET=asan

# A long monkey soak of the window: `make soak SEED=1 COUNT=5000` (actions, nested ones included).
SEED ?= 1
COUNT ?= 5000
.PHONY: soak
soak: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tests/soak/veltrano-soak --seed $(SEED) --count $(COUNT)

# Figures, in a release build: the disc sum and a crossing without the window (medians of ten
# repetitions), then veltrano-curve as a process, the window's start to its first frame, a full
# run in the window and the window's memory (medians of 20 processes and 100 runs).
bench:
	$(MAKE) build PRESET=release
	./build-release/bench/veltrano-bench --benchmark_repetitions=10 \
	    --benchmark_report_aggregates_only=true
	./build-release/bench/veltrano-window-bench --repeats 20 --window-runs 100

pictures: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tools/veltrano-pictures assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-release

PREFIX ?= /usr/local
.PHONY: install package
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB
