# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

# Every file of the package carries this time, so that two builds of one
# commit give the same bytes: the last commit's, else the changelog's date.
ifndef SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null || \
  date -d "$$(sed -n 's/^ -- .*>  //p' packaging/changelog | head -n 1)" +%s)
endif
export SOURCE_DATE_EPOCH

# A first configuration builds only the program: its tests and benchmarks
# need packages that running it does not.
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release \
  $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DPOUTRIX_TESTS=OFF -DPOUTRIX_BENCH=OFF)

.PHONY: deps deps-test program build sanitize package run test bench fuzz fuzz-lecon illustrations clean web web-serve

deps:
	@scripts/install-deps

deps-test:
	@scripts/install-deps test

# The program, its pictures and the compressed pages its package holds.
program: deps
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target poutrix packaging_gz

run: program
	@$(BUILD)/poutrix

# The Debian package, build/poutrix_1.0_<architecture>.deb.
package: program
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls $(CURDIR)/$(BUILD)/poutrix_*.deb

# Everything: the program, its tests, benchmarks and tools.
build: deps-test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPOUTRIX_TESTS=ON -DPOUTRIX_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The sanitized build: 200 000 random events through the five scenes, and a
# real session that must end with status 0 and no leak.
sanitize: deps-test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)

test: build package sanitize web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@ctest --preset sanitize

# libFuzzer over the event decoder (clang). FUZZ_SECONDS sets the run's length.
# Leaks are the leak-checked session's business: the caches of fonts and
# texts fill across inputs by design, which per-input leak checks would flag.
# Long seeds and no length ramp: a session of a thousand bytes reaches states
# that short ones never do.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/install-deps fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p fuzz/corpus fuzz/artifacts
	@ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/poutrix_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -max_len=1024 -len_control=0 -detect_leaks=0 -artifact_prefix=fuzz/artifacts/ fuzz/corpus fuzz/seeds fuzz/regressions

# The lesson reader on its own: any bytes as a lesson file, seeded with
# hand-written and example lessons.
fuzz-lecon:
	@scripts/install-deps fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target poutrix_fuzz_lecon
	@mkdir -p fuzz/corpus_lecon fuzz/artifacts
	@build-fuzz/fuzz/poutrix_fuzz_lecon -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -artifact_prefix=fuzz/artifacts/ fuzz/corpus_lecon fuzz/lecons lecons fuzz/regressions_lecon

# The web version, build-web/site: a folder any static web server can serve
# (see the README). Its libraries are built once for WebAssembly from
# Debian's sources and kept in ~/.cache/poutrix-web.
WEB := build-web
WEB_PORT ?= 8000
web:
	@scripts/install-deps web
	@prefix=$$(scripts/web-deps | tail -n 1) && export NODE_PATH=/usr/share/nodejs && \
	  emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DPOUTRIX_WEB_PREFIX="$$prefix" \
	    -DPOUTRIX_TESTS=OFF -DPOUTRIX_BENCH=OFF >/dev/null && \
	  cmake --build $(WEB) -j $(JOBS)
	@echo "$(CURDIR)/$(WEB)/site"

# The web version served on this machine only, for a try.
web-serve: web
	@echo "Poutrix : http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB)/site

bench: build
	@$(BUILD)/bench/poutrix_bench

illustrations: program
	@cmake --build $(BUILD) -j $(JOBS) --target gen_illustrations
	@$(BUILD)/gen_illustrations Logo_illustrations
	@cmake --build $(BUILD) --target illustrations_beside_program >/dev/null

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
