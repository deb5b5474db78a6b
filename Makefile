# The front door: `make run` opens the window, `make test` runs every test of the plain build
# headless; `make check-all` adds the longer checks.
BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_ARTEN ?= build-arten
BUILD_WIN  ?= build-windows
BUILD_WEB  ?= build-web
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUBNETZMASKE_WERROR=ON
# The plain build's debug information is the line tables (-g1): enough for gdb's and valgrind's
# backtraces, at less than three quarters of the compile and link time of the whole (-g).
LINUX_CMAKE_ARGS ?= $(CMAKE_ARGS) '-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG'
# The page is built for size: it is what a learner's device loads.
WEB_CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=MinSizeRel -DSUBNETZMASKE_WERROR=ON

.PHONY: all deps build run test test-linux check-all test-lange test-sanitize test-bauarten \
  test-neues-debian benchmarks windows test-windows test-windows-lange web test-web soak bench \
  screenshot package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(LINUX_CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/subnetzmaske

# The three builds one after the other, each on every core, and the tests of each started as
# soon as it is built, beside the next build: first the Windows build, whose tests take longest
# (Wine), then the plain build with every kind of test it has, then the page, whose tests wait
# for the browsers. The builds run at a lower priority (nice) than the tests beside them: the
# tests, which wait for windows to show, get the processors when they need them, and the builds
# fill the time they wait. Each tree's build and tests report into its test.log, all shown at
# the end. The tests labelled check-all (valgrind's memcheck) take long and wait for
# `make check-all`.
BAEUME = $(BUILD_WIN):windows:test-windows $(BUILD):build:test-linux $(BUILD_WEB):web:test-web
test: deps
	@for n in $(BAEUME); do set -- $$(echo $$n | tr : ' '); mkdir -p $$1; \
	  if nice $(MAKE) --no-print-directory $$2 >$$1/test.log 2>&1; then \
	    echo "$$1 built; $$3 runs ($$1/test.log)"; \
	    { $(MAKE) --no-print-directory $$3 >>$$1/test.log 2>&1; echo $$? >$$1/test.rc; } & \
	  else echo "$$1 did not build ($$1/test.log)"; echo 1 >$$1/test.rc; fi; done; \
	  wait; ok=0; for n in $(BAEUME); do set -- $$(echo $$n | tr : ' '); \
	    echo "$$3 ($$1/test.log):"; cat $$1/test.log; [ "$$(cat $$1/test.rc)" -eq 0 ] || ok=1; done; \
	  [ $$ok -eq 0 ]

test-linux: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE check-all

# Everything `make test` runs, then the plain build's long tests, the benchmarks' programs, the
# sanitizer build and its tests, every build type with g++ and clang, the Windows build's long
# test, and `make test` on a brand-new Debian 12 as its release came (its browsers are older
# than the security suite's) and on a brand-new Debian 13 with its updates.
check-all: test test-lange benchmarks test-sanitize test-bauarten test-windows-lange \
  test-neues-debian

test-lange: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L check-all

# The benchmarks' programs, which `make bench` runs, of the plain and the Windows build.
benchmarks: build windows
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	cmake --build $(BUILD_WIN) -j $(JOBS) --target benchmarks

test-sanitize: deps
	cmake -S . -B $(BUILD_SAN) $(CMAKE_ARGS) -DSUBNETZMASKE_SANITIZE=ON -DSUBNETZMASKE_BENCHMARKS=OFF
	cmake --build $(BUILD_SAN) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# Every other build type, with g++ and clang; the tests again in both Release builds.
test-bauarten: deps
	scripts/bauarten-pruefen $(BUILD_ARTEN) $(JOBS)

# `make test` from a clone of the committed sources on a brand-new minimal Debian that has only
# git and make: the tests need nothing that scripts/install-deps does not install. As root.
# Debian 12 of its release suite alone, then today's stable, Debian 13, with its security and
# update suites; one after the other, each on every core.
test-neues-debian: deps
	scripts/neues-debian-pruefen --nur-release-suite bookworm
	scripts/neues-debian-pruefen trixie

# The Windows build, cross-compiled with MinGW-w64: build-windows/subnetzmaske.exe and
# build-windows/subnetzmaske-VERSION.msi.
$(BUILD_WIN)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_WIN) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(CMAKE_ARGS)

# Signed when given a certificate (msi/auslieferung.py): `make windows SIGN_CERT=... SIGN_KEY=...`
# or SIGN_PKCS12=..., with the password in the environment's SIGN_PASS.
windows: deps $(BUILD_WIN)/CMakeCache.txt
	cmake --build $(BUILD_WIN) -j $(JOBS)

# The Windows build's tests: the logic tests under Wine, the program file and its installer, the
# window under Wine at several scales. They mostly wait (for Wine, for the window to show what
# it was told), so three run on each core.
test-windows: windows
	ctest --test-dir $(BUILD_WIN) --output-on-failure -j $$(( 3 * $(JOBS) )) -LE check-all

# Its long test: two whole Windows builds of the working tree, compared byte for byte.
test-windows-lange: windows
	ctest --test-dir $(BUILD_WIN) --output-on-failure -L check-all

# The page for the browser, made with Emscripten: build-web/subnetzmaske.html, one file with
# everything inside.
$(BUILD_WEB)/CMakeCache.txt: | deps
	emcmake cmake -S . -B $(BUILD_WEB) $(WEB_CMAKE_ARGS)

web: deps $(BUILD_WEB)/CMakeCache.txt
	cmake --build $(BUILD_WEB) -j $(JOBS)

# The page's tests: the logic tests under Node.js, the page in Chromium, Firefox and WebKit.
test-web: web
	ctest --test-dir $(BUILD_WEB) --output-on-failure -j $(JOBS)

# A million random user actions against the model (the tests play 100,000).
soak: build
	QT_QPA_PLATFORM=offscreen SUBNETZMASKE_AKTIONEN=1000000 $(BUILD)/bin/test_sitzungen

BENCH_ZUG = --benchmark_filter='BM_(zugschritt|baseline_ein_label)$$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

# Every benchmark with its ratio to a baseline of the same run: the refresh and the window
# (offscreen), then start-up and memory in a real X server of its own, then a drag step there
# with and without a screen reader's stand-in listening on the accessibility bus; then the
# Windows build's start-up and drag step under Wine; then the page's size, start, drag step and
# memory in headless Chromium and Firefox.
bench: benchmarks web
	$(BUILD)/bin/bench_subnetzmaske --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
	  --benchmark_report_aggregates_only=true
	tests/support/mit-xvfb.sh $(BUILD)/bin/bench_start $(BUILD)/bin/subnetzmaske $(BUILD)/bin/leeres_fenster 15
	@echo "A drag step on a real X server, without and with a screen reader listening on the bus:"
	tests/support/mit-bus.sh tests/support/mit-xvfb.sh env $(BUILD)/bin/bench_subnetzmaske $(BENCH_ZUG)
	tests/support/mit-bus.sh tests/support/mit-xvfb.sh bench/qt/mit-zuhoerer.sh $(BUILD)/bin/bench_subnetzmaske $(BENCH_ZUG)
	@echo "The Windows build under Wine: start-up and a drag step, each against its baseline:"
	cmake --build $(BUILD_WIN) --target bench_win32
	@echo "The page in headless Chromium and Firefox, each figure against its baselines:"
	bench/web/bench_seite.py $(BUILD_WEB)/subnetzmaske.html

# A .deb in build/, for `apt install ./build/subnetzmaske_*.deb`, built as Debian builds it.
package: deps
	scripts/paket-bauen $(BUILD)

# The picture in the README: the window as it opens.
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/fenster_foto docs/fenster.png

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_ARTEN) $(BUILD_WIN) $(BUILD_WEB)
