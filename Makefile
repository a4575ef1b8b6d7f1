# Set-up and everyday commands; CMake and Ninja do the building.
#   make run    configure, build, and run tavilent and drumlex on their example data sets
#   make test   configure, build, and run every test
#   make bench  build and run the benchmarks (Release, no index checks)

BUILD ?= build
BENCH_BUILD ?= build-bench
JOBS ?= 8
CMAKE ?= cmake

.PHONY: all build run test bench clean

all: build

$(BUILD)/build.ninja:
	$(CMAKE) -S . -B $(BUILD) -G Ninja

build: $(BUILD)/build.ninja
	$(CMAKE) --build $(BUILD) -j $(JOBS)

# drumlex stops with exit status 1 at the first step of its run that is not
# built yet; that end, and only that one (the last line of its log says so),
# does not fail the target.
run: build
	cd examples/kestrane && ../../$(BUILD)/bin/tavilent kestrane -check
	cd examples/kestrane-cu && { ../../$(BUILD)/bin/drumlex kestrane || \
	  tail -n 1 kestrane.log | grep -q "is not built yet"; }

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(BENCH_BUILD)/build.ninja:
	$(CMAKE) -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVI_CHECKED=OFF \
	  -DTAVI_TESTS=OFF -DTAVI_BENCH=ON

bench: $(BENCH_BUILD)/build.ninja
	$(CMAKE) --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bin/tavi_bench

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
