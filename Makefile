# The user's commands. Each does its own set-up.
# Build jobs: one per core, but no more than the memory now free holds at JOB_MEMORY_MB each (a
# debug object with the sanitizers takes up to about that much), and at least one. JOBS= overrides
# both the build's and the tests' count.
JOB_MEMORY_MB ?= 1536
ifeq ($(origin JOBS), undefined)
JOBS := $(shell n=$$(nproc); \
  m=$$(awk '/^MemAvailable:/ { print int($$2 / 1024 / $(JOB_MEMORY_MB)) }' /proc/meminfo 2>/dev/null); \
  [ -n "$$m" ] && [ "$$m" -lt "$$n" ] && n=$$m; [ "$$n" -lt 1 ] && n=1; echo $$n)
TEST_JOBS := $(shell nproc)
else
TEST_JOBS := $(JOBS)
endif
# `make run`: a window and sound when a display is there, headless otherwise; RUN_ARGS overrides.
ifeq ($(origin RUN_ARGS), undefined)
ifneq ($(WAYLAND_DISPLAY)$(DISPLAY),)
RUN_ARGS := --window --sound
RUN_MODE := a display is there ($(if $(WAYLAND_DISPLAY),WAYLAND_DISPLAY=$(WAYLAND_DISPLAY),DISPLAY=$(DISPLAY))): window and sound
else
RUN_ARGS := --headless --frames 600
RUN_MODE := no display (DISPLAY and WAYLAND_DISPLAY unset): headless, 600 frames
endif
else
RUN_MODE := as RUN_ARGS says
endif

.PHONY: test run run-online bench setup fuzz fuzz-smoke format clean

setup:
	@scripts/setup.sh

test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(TEST_JOBS)

run: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target lumeno
	@echo "make run: $(RUN_MODE): lumeno $(RUN_ARGS)"
	build/release/app/lumeno $(RUN_ARGS)

# `make run-online`: lumeno_services (the app's web services on 127.0.0.1, data in
# build/release/services-data) and the app against them, in its own data folder; the services stop
# when the app quits. Window and sound as for `make run`; RUN_ARGS overrides.
run-online: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target lumeno lumeno_services
	@echo "make run-online: $(RUN_MODE): lumeno_services, and lumeno $(RUN_ARGS) against them"
	scripts/run-online.sh build/release build/release/services-data build/release/online-data $(RUN_ARGS)

bench: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.05 || exit 1; done

fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target built and run for FUZZ_SECONDS on its corpus.
FUZZ_SECONDS ?= 15
fuzz-smoke: fuzz
	scripts/fuzz-smoke.sh $(FUZZ_SECONDS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
