# Entry points for people and CI; CMake does the real work.
BUILD ?= build
PROGRAM_DIR ?= $(HOME)/Marel
JOBS ?= $(shell nproc)
# ON builds with AddressSanitizer, LeakSanitizer and UBSan; give it a build
# folder of its own (make test SANITIZE=ON BUILD=build-san).
SANITIZE ?= OFF

.PHONY: deps configure build run test bench run-benches clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAREL_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Installs into a program folder outside the build tree (keeping the user's
# databases) and starts the program from there.
run: build
	@bash scripts/install-program $(BUILD)/programa "$(PROGRAM_DIR)"
	@cd "$(PROGRAM_DIR)" && ./marel

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@$(MAKE) --no-print-directory run-benches

# Runs every benchmark to its end and closes with a table of the goals met
# and missed; fails only then, when any missed.
run-benches:
	@bash scripts/run-benches $(BUILD)

clean:
	rm -rf $(BUILD)
