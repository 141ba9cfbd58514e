# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build run test bench illustrations clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/poutrix

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/poutrix_bench

illustrations: build
	@$(BUILD)/gen_illustrations Logo_illustrations
	@cmake --build $(BUILD) --target illustrations_beside_program >/dev/null

clean:
	rm -rf $(BUILD)
