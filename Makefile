# Set-up and everyday commands; CMake and Ninja do the building.
#   make run    configure, build, and run tavilent and drumlex on the example data sets, each mode
#               the examples have (programs without index checks, in build-run)
#   make test   configure, build, and run every test
#   make test-asan  build and run every test with AddressSanitizer and
#               UndefinedBehaviorSanitizer (Debug, in build-asan)
#   make bench  build and run the benchmarks (Release, no index checks)
#   make install PREFIX=<dir>  build the programs as for make run and install
#               them in <dir>/bin, the texts tavilent shows in <dir>/share/tavilent

BUILD ?= build
RUN_BUILD ?= build-run
BENCH_BUILD ?= build-bench
ASAN_BUILD ?= build-asan
JOBS ?= 8
CMAKE ?= cmake
PREFIX ?= /usr/local

.PHONY: all build run test test-asan bench install clean

all: build

$(BUILD)/build.ninja:
	$(CMAKE) -S . -B $(BUILD) -G Ninja

build: $(BUILD)/build.ninja
	$(CMAKE) --build $(BUILD) -j $(JOBS)

$(RUN_BUILD)/build.ninja:
	$(CMAKE) -S . -B $(RUN_BUILD) -G Ninja -DTAVI_CHECKED=OFF -DTAVI_TESTS=OFF

# Only the programs and the texts they show, not the tests, and built
# without the index checks, which make a simulation a third slower; the
# tests keep them.
run: $(RUN_BUILD)/build.ninja
	$(CMAKE) --build $(RUN_BUILD) -j $(JOBS) --target tavilent drumlex
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrane -check
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrand -check
	cd examples/kestrane-cal && ../../$(RUN_BUILD)/bin/tavilent kestrane -check
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestranb -baseflow && \
	  tail -n 1 kestranb.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrany -baseflow && \
	  tail -n 1 kestrany.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrans -sim && \
	  tail -n 1 kestrans.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrann -sim && \
	  tail -n 1 kestrann.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrand -sim && \
	  tail -n 1 kestrand.log | grep -q "Successful Termination"
	cd examples/kestrane && out=$$(../../$(RUN_BUILD)/bin/tavilent kestrans -report -xwb) && echo "$$out" && \
	  echo "$$out" | grep -q "Report; Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrans -report -xnm && \
	  grep -q "Report; Ave Node Accounting: \*.xna" kestrans.log
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestranr -sim && \
	  tail -n 1 kestranr.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestrant -sim && \
	  tail -n 1 kestrant.log | grep -q "Successful Termination"
	cd examples/kestrane && ../../$(RUN_BUILD)/bin/tavilent kestranx -sim && \
	  tail -n 1 kestranx.log | grep -q "Successful Termination"
	cd examples/kestrane-cu && ../../$(RUN_BUILD)/bin/drumlex kestrane
	cd examples/kestrane-cu && for b in kestrane-d3 kestrane-d4 kestrane-d5 kestrane-w1 kestrane-w2 \
	  kestrane-ws kestrane-gw kestrane-pa; do ../../$(RUN_BUILD)/bin/drumlex $$b || exit 1; done
	cd examples/kestrane-oth && ../../$(RUN_BUILD)/bin/drumlex kestrane

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	$(CMAKE) -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVI_SANITIZE=ON

test-asan: $(ASAN_BUILD)/build.ninja
	$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

install: $(RUN_BUILD)/build.ninja
	$(CMAKE) --build $(RUN_BUILD) -j $(JOBS) --target tavilent drumlex
	$(CMAKE) --install $(RUN_BUILD) --prefix $(PREFIX)

$(BENCH_BUILD)/build.ninja:
	$(CMAKE) -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVI_CHECKED=OFF \
	  -DTAVI_TESTS=OFF -DTAVI_BENCH=ON

bench: $(BENCH_BUILD)/build.ninja
	$(CMAKE) --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bin/tavi_bench

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(BENCH_BUILD) $(ASAN_BUILD)
