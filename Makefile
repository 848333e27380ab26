# The two set-up commands are `make run` and `make test`; each installs what it needs first.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
CMAKE_FLAGS ?=

.PHONY: build run test bench window-bench deps-run deps-test deps-bench asan web web-test web-bench deps-web stability
.PHONY: fuzz fuzz-build fuzz-replay deps-fuzz soak soak-headless deps-soak

# One build folder, configured alike by every target: `make run` changes no option, so it never
# undoes what `make build` built. Tests and benchmarks are on wherever their frameworks are
# installed; `make build` comes after deps-test in `make test`, so there they are.
build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPENDULUMS_TESTS=ON -DPENDULUMS_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program and the tools the README's commands use.
run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target pendulums pendulums-render pendulums-stability
	./$(BUILD)/pendulums

asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENDULUMS_SANITIZE=ON -DPENDULUMS_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The whole suite twice: the optimised build, then under ASan and UBSan in a folder of its own.
test: deps-test build asan fuzz-replay
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory web-test

bench: deps-bench build
	./$(BUILD)/pendulums-bench
	$(MAKE) --no-print-directory window-bench
	$(MAKE) --no-print-directory web-bench

# How long the window takes from exec to the title on the screen under Xvfb, with the renderer's
# check asked afresh (cold), remembered from the run before (warm) and forced off (software).
window-bench: deps-test build
	tests/perf/start_time.sh $(BUILD)/pendulums

# Remakes the stability chart that docs/tools.md shows, docs/stability.png.
stability: deps-test build
	./$(BUILD)/pendulums-stability --png docs/stability.png

deps-run:
	scripts/install-deps run
deps-test:
	scripts/install-deps test
deps-bench:
	scripts/install-deps bench

# The demonstration in a web page: build-web/site/ holds index.html, the page's style and scripts
# and pendulums.wasm, to be served, and pendulums.html, all of them in one file that opens from
# disk, and nothing else. The same tree is configured for wasm32-wasi in build-web/ (cmake/wasm32-wasi.cmake),
# with the font table that the desktop build generates.
WEB_BUILD := build-web
web: deps-web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target pendulums_screen
	cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/wasm32-wasi.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DPENDULUMS_FONT_TABLE=$(CURDIR)/$(BUILD)/generated/font_vga14.cpp
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The page in headless Chromium, compared with the desktop's renderer and with the twin program
# built both ways (a test program: the desktop build needs its tests on).
web-test: deps-test web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPENDULUMS_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target pendulums-twin pendulums-render
	cd tests/web && npm ci --ignore-scripts --no-audit --no-fund
	PENDULUMS_DESKTOP_BUILD=$(BUILD) PENDULUMS_WEB_BUILD=$(WEB_BUILD) node --test --test-concurrency=1 tests/web/core_wasi.test.mjs tests/web/page.test.mjs \
	  tests/web/page_touch.test.mjs tests/web/one_file_page.test.mjs tests/web/lab_page.test.mjs \
	  tests/web/palette_page.test.mjs tests/web/page_speech.test.mjs tests/web/saves_page.test.mjs \
	  tests/web/map_workers.test.mjs tests/web/language_page.test.mjs tests/web/page_words.test.mjs

# What a refresh of the page costs, with Chromium's CPU slowed four and six times as on a low-end
# phone (tests/perf/page_refresh.mjs), fails when scene 3 drops below 59 refreshes a second; and
# how soon the laboratory's map is complete with the page's workers (tests/perf/page_map.mjs).
web-bench: deps-test web
	cd tests/web && npm ci --ignore-scripts --no-audit --no-fund
	PENDULUMS_WEB_BUILD=$(WEB_BUILD) node tests/perf/page_refresh.mjs
	PENDULUMS_WEB_BUILD=$(WEB_BUILD) node tests/perf/page_map.mjs

deps-web:
	scripts/install-deps web

# Fuzzing (tests/fuzz): libFuzzer under ASan and UBSan, built by clang in a folder of its own.
# `make fuzz` fuzzes each target (or those in FUZZ_TARGETS) for FUZZ_SECONDS on FUZZ_WORKERS
# parallel jobs and keeps a minimal corpus in tests/fuzz/corpus/; `make test` replays that
# corpus, the inputs of past false or true findings in tests/fuzz/regressions/ and a fixed-seed
# run (fuzz-replay).
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
fuzz-build: deps-fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPENDULUMS_SANITIZE=ON -DPENDULUMS_FUZZ=ON -DPENDULUMS_TESTS=OFF -DPENDULUMS_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) \
	  --target fuzz-screen fuzz-presentation fuzz-font fuzz-render_args fuzz-lab_script \
	  fuzz-lab_address

fuzz: fuzz-build
	FUZZ_BUILD=$(FUZZ_BUILD) FUZZ_WORKERS=$(FUZZ_WORKERS) FUZZ_TARGETS="$(FUZZ_TARGETS)" \
	  scripts/fuzz run $(FUZZ_SECONDS)

fuzz-replay: fuzz-build
	FUZZ_BUILD=$(FUZZ_BUILD) scripts/fuzz replay

deps-fuzz:
	scripts/install-deps fuzz

# Long runs, reported and not part of `make test`. Each kind of soak is a prerequisite of
# `soak` on a line of its own, so that more can be added beside this one.
soak: soak-headless
soak: soak-x11
soak-headless: deps-soak build
	./$(BUILD)/pendulums-soak
deps-soak:
	scripts/install-deps soak

# The real window under Xvfb: CPU figures, a thousand Alt+Enter toggles with a resize storm, and
# signals at random moments of every phase.
.PHONY: soak-x11
soak-x11: deps-soak build
	tests/soak/xvfb_soak.sh ./$(BUILD)/pendulums all

# The programs, the desktop entry, the metainfo, the icons and the manual pages under PREFIX;
# DESTDIR, when given, is put before it. `make uninstall` (with the same DESTDIR) removes what the
# last install wrote.
PREFIX ?= /usr/local
.PHONY: install uninstall package deps-package
install: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target pendulums_installed_files
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "uninstall: nothing was installed from $(BUILD)"; exit 1; }
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt | xargs -d '\n' rm -fv

# $(BUILD)/pendulums_<version>_amd64.deb, by CPack; its dependencies are found by dpkg-shlibdeps.
package: deps-package
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB
deps-package:
	scripts/install-deps package
