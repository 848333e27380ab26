# The two set-up commands are `make run` and `make test`; each installs what it needs first.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
CMAKE_FLAGS ?=

.PHONY: build run test bench deps-run deps-test deps-bench asan

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPENDULUMS_TESTS=OFF -DPENDULUMS_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target pendulums
	./$(BUILD)/pendulums

asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENDULUMS_SANITIZE=ON -DPENDULUMS_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The whole suite twice: the optimised build, then under ASan and UBSan in a folder of its own.
test: deps-test build asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps-bench build
	./$(BUILD)/pendulums-bench

deps-run:
	scripts/install-deps run
deps-test:
	scripts/install-deps test
deps-bench:
	scripts/install-deps bench
