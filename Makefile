# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
WIN32_DIR ?= build-win32
TSAN_DIR ?= build-tsan
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize test-tsan clean fuzz-ci win32 test-win32 deb

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./scripts/run-app $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again, built with the address and undefined-behaviour sanitizers; a leak, an invalid
# access or undefined behaviour fails the test. Leaks inside the system libraries are suppressed.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DBRISKTUNE_SANITIZE=ON -DBRISKTUNE_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure --timeout 300 -j $(JOBS)

# The tests of the commands whose file work runs on worker threads, built with the thread
# sanitizer: any data race fails the run.
BATCH_TESTS = RowBatchCases.*:BatchTest.*:*SlowShare*
test-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISKTUNE_SANITIZE_THREAD=ON -DBRISKTUNE_BENCH=OFF
	cmake --build $(TSAN_DIR) -j $(JOBS) --target tracklist_tests
	QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/tsan.supp \
		timeout 600 $(TSAN_DIR)/tests/tracklist/tracklist_tests --gtest_filter='$(BATCH_TESTS)'

# Builds the fuzz targets with clang (build-fuzz/) and runs each for 10 s on its saved corpus.
fuzz-ci: deps
	./scripts/fuzz all 10

# The 32-bit Windows program and its tests, cross-built with mingw-w64 (build-win32/), and the
# tests run under Wine on a private display with a Wine prefix of their own.
win32:
	./scripts/install-deps win32
	cmake -S . -B $(WIN32_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISKTUNE_BENCH=OFF \
		-DCMAKE_TOOLCHAIN_FILE=platform/win32/i686-w64-mingw32.cmake
	cmake --build $(WIN32_DIR) -j $(JOBS)

test-win32: win32
	./scripts/test-win32 $(WIN32_DIR) $(JOBS)

# The Debian package brisktune_<version>_<arch>.deb, here: sudo apt install ./brisktune_*.deb
deb: build
	cd $(BUILD_DIR) && cpack -G DEB -B $(CURDIR)/$(BUILD_DIR)/package > /dev/null
	cp $(BUILD_DIR)/package/brisktune_*.deb .

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(WIN32_DIR)
