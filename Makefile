# The front door: `make run` opens the window, `make test` runs every test of the plain build
# headless; `make check-all` adds the longer checks.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_ARTEN ?= build-arten
BUILD_WIN  ?= build-windows
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUBNETZMASKE_WERROR=ON

.PHONY: all deps build run test test-linux check-all test-lange test-sanitize test-bauarten windows \
  test-windows soak bench screenshot package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/subnetzmaske

# The plain build and every kind of test it has; beside it, the Windows build and its tests under
# Wine, which mostly wait for Wine, with their report after the plain build's. The tests labelled
# check-all (valgrind's memcheck) take long and wait for `make check-all`.
test: deps
	@mkdir -p $(BUILD_WIN)
	@{ $(MAKE) --no-print-directory test-windows >$(BUILD_WIN)/test.log 2>&1; \
	  echo $$? >$(BUILD_WIN)/test.rc; } & \
	  $(MAKE) --no-print-directory test-linux; linux=$$?; wait; \
	  echo "The Windows build and its tests ($(BUILD_WIN)/test.log):"; cat $(BUILD_WIN)/test.log; \
	  [ $$linux -eq 0 ] && [ "$$(cat $(BUILD_WIN)/test.rc)" -eq 0 ]

test-linux: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE check-all

# Everything `make test` runs, then the plain build's long tests, the sanitizer build and its
# tests, and every build type with g++ and clang.
check-all: test test-lange test-sanitize test-bauarten

test-lange: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L check-all

test-sanitize: deps
	cmake -S . -B $(BUILD_SAN) $(CMAKE_ARGS) -DSUBNETZMASKE_SANITIZE=ON -DSUBNETZMASKE_BENCHMARKS=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# Every other build type, with g++ and clang; the tests again in both Release builds.
test-bauarten: deps
	scripts/bauarten-pruefen $(BUILD_ARTEN) $(JOBS)

# The Windows build, cross-compiled with MinGW-w64: build-windows/subnetzmaske.exe and
# build-windows/subnetzmaske-VERSION.msi.
$(BUILD_WIN)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(CMAKE_ARGS)

windows: deps $(BUILD_WIN)/CMakeCache.txt
	cmake --build $(BUILD_WIN) -j $(JOBS)

# The Windows build's tests: the logic tests under Wine, the program file and its installer, the
# window under Wine at several scales. They mostly wait (for Wine, for the window to show what
# it was told), so three run on each core.
test-windows: windows
	ctest --test-dir $(BUILD_WIN) --output-on-failure -j $$(( 3 * $(JOBS) ))

# A million random user actions against the model (the tests play 100,000).
soak: build
	QT_QPA_PLATFORM=offscreen SUBNETZMASKE_AKTIONEN=1000000 $(BUILD)/bin/test_sitzungen

BENCH_ZUG = --benchmark_filter='BM_(zugschritt|baseline_ein_label)$$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

# Every benchmark with its ratio to a baseline of the same run: the refresh and the window
# (offscreen), then start-up and memory in a real X server of its own, then a drag step there
# with and without a screen reader's stand-in listening on the accessibility bus; then the
# Windows build's start-up and drag step under Wine.
bench: build windows
	$(BUILD)/bin/bench_subnetzmaske --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
	  --benchmark_report_aggregates_only=true
	tests/e2e/mit-xvfb.sh $(BUILD)/bin/bench_start $(BUILD)/bin/subnetzmaske $(BUILD)/bin/leeres_fenster 15
	@echo "A drag step on a real X server, without and with a screen reader listening on the bus:"
	tests/zugang/mit-bus.sh tests/e2e/mit-xvfb.sh env $(BUILD)/bin/bench_subnetzmaske $(BENCH_ZUG)
	tests/zugang/mit-bus.sh tests/e2e/mit-xvfb.sh bench/mit-zuhoerer.sh $(BUILD)/bin/bench_subnetzmaske $(BENCH_ZUG)
	@echo "The Windows build under Wine: start-up and a drag step, each against its baseline:"
	cmake --build $(BUILD_WIN) --target bench_windows

# A .deb in build/, for `apt install ./build/subnetzmaske_*.deb`, built as Debian builds it.
package: deps
	scripts/paket-bauen $(BUILD)

# The picture in the README: the window as it opens.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/fenster_foto docs/fenster.png

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_ARTEN) $(BUILD_WIN)
