# Thin wrapper: the two commands of the README, and the sanitizer run.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
# Most tests wait on the simulated switch, peers and timers: at one test per
# core the suite keeps less than one core busy, so it runs two per core.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))

# Every report ends the process that raised it, so the test fails on it.
# Leak checking stays off: Qt, fontconfig and net-snmp keep allocations for
# the life of the process, and the module's windows are owned by Qt's object
# tree; memory errors and undefined behaviour are what this run is for.
SANITIZER_ENV = \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps configure build test build-sanitize test-sanitize run clean

deps:
	@bash tools/install-deps.sh

# A configured tree reconfigures itself when a CMakeLists.txt changes (ninja
# runs CMake then), so CMake runs here only for a tree that is not there yet.
configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS) --timeout 300

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a tree of its own (no benchmarks there: they only measure).
build-sanitize: deps
	@[ -f $(SANITIZE_DIR)/build.ninja ] || \
		cmake -S . -B $(SANITIZE_DIR) -G Ninja -DKXT_SANITIZE=ON -DKXT_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: build-sanitize
	@cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(TEST_JOBS) --timeout 600

run: build
	@bash tools/run-module.sh $(BUILD_DIR)

# A picture of every window and dialog, with an index page by menu, in
# $(BUILD_DIR)/screenshots/ (docs/window-layout.md).
.PHONY: screenshots
screenshots: build
	@bash tools/screenshots.sh $(BUILD_DIR)

# The Debian package of the built tree, in $(BUILD_DIR)/, with the manual's
# pictures (docs/package.md).
.PHONY: package
package: screenshots
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
