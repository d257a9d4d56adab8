# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps deps-station configure configure-station build run demo test bench bench-build asan fuzz format install package

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DAQUAVOX_TESTS=ON -DAQUAVOX_BENCH=ON $(CMAKE_FLAGS) >/dev/null

# The station alone: its packages only, and a build folder that leaves the tests out (the next
# `make test` turns them on again in the same folder; what was compiled is kept).
deps-station:
	@bash scripts/install-deps.sh --station

configure-station: deps-station
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DAQUAVOX_TESTS=OFF -DAQUAVOX_BENCH=OFF >/dev/null

# Everything but the benchmarks: the station, the console simulator and every test.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what is started is built: the station for `run`, the station and the simulator for `demo`.
run: configure-station
	@cmake --build $(BUILD) -j $(JOBS) --target aquavox
	@bash scripts/run.sh $(BUILD)/src/app/aquavox

# The station on a fresh demo meet, with the console simulator's judges marking by themselves.
demo: configure-station
	@cmake --build $(BUILD) -j $(JOBS) --target aquavox aquavox-console
	@bash scripts/demo.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs the station, its menu entry and icons under PREFIX (run as root for /usr/local).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD)/, checked for its file list and dependencies.
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@bash scripts/check-package.sh $(BUILD)

# Every benchmark program, one folder per source folder (build/bench/<folder>/bench_<folder>).
bench-build: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks

bench: bench-build
	@set -e; found=; \
	for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do \
	    found=1; echo "== $$b"; "$$b" $(BENCH_ARGS); \
	done; \
	[ -n "$$found" ] || { echo "No benchmark programs under $(BUILD)/bench" >&2; exit 1; }

# Address and undefined-behaviour sanitizers over the whole test suite.
asan:
	@$(MAKE) --no-print-directory test BUILD=build-asan \
	    CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DAQUAVOX_SANITIZE=ON -DAQUAVOX_BENCH=OFF"

# The link's libFuzzer target (clang, own build folder build-fuzz/) for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash fuzz/run.sh

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
