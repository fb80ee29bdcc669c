# Entry points: `make run` and `make test` (see README.md).
SHELL := /bin/bash
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The suite runs twice as many tests as cores: the desktop suites spend much of their time
# waiting on the window system, which leaves cores idle at one test per core.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# ccache and the linker are chosen by CMakeLists.txt at configure time, after `deps` has run,
# so that the first and every later configure produce the same compiler lines.
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench fuzz sanitize clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/KelvoraIII/KelvoraIII

# A failed run ends with the failure lines of each failed test (scripts/test-failures).
test: build
	cd $(BUILD_DIR) && { QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS) \
	  || { bash $(CURDIR)/scripts/test-failures .; exit 1; }; }

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_DIR)/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; $$b; fi; done

# Sanitized and fuzzing builds live in folders of their own; neither is part of `make test`.
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SAN_OPTIONS = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp

sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) $(CMAKE_FLAGS) -DKV_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SAN_OPTIONS) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Runs every harness of fuzz/ for FUZZ_SECONDS; new inputs go to $(FUZZ_DIR)/corpus/<name>,
# inputs that break something to $(FUZZ_DIR)/artifacts/<name>/ (copy those into
# fuzz/corpus/<name>/ as crash-* once mended, so that `make test` replays them).
fuzz:
	@bash scripts/install-deps --fuzz
	@cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@for dir in fuzz/corpus/*/; do \
	  name=$$(basename $$dir); \
	  mkdir -p $(FUZZ_DIR)/corpus/$$name $(FUZZ_DIR)/artifacts/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $(SAN_OPTIONS) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16 $(FUZZ_DIR)/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/artifacts/$$name/ $(FUZZ_DIR)/corpus/$$name $$dir 2>&1 \
	    | grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written|fuzz invariant|deadly signal|ERROR)" ; \
	  test $${PIPESTATUS[0]} -eq 0 || exit 1; \
	done

# The build folders, except the player's folder where it lies inside one (KELVORA_ORDNER) and an
# earlier version's KelvoraIII/ that holds files of the player's not yet taken over
# (scripts/clean-build says so).
clean:
	@bash scripts/clean-build $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
