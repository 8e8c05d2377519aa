# Two entry points for a new machine:
#   make run   installs what is missing, builds Release and starts Torvane
#   make test  installs what is missing, builds with the sanitizers and runs every test;
#              the benchmark programs are built there too (not run), so that they keep
#              building, at the cost of their own sources only
#   make install  builds Release and installs it under PREFIX (default /usr/local)
#   make translations  remakes translations/torvane.ts, the template of the language file
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Whether a compiler warning stops the Release build. Off for a user's build,
# so that a newer compiler's new warning never keeps anyone from the program;
# CI builds it with WERROR=ON, and the test build always stops at a warning.
# A build folder keeps the choice it was made with: `make install` or
# `make run` after `make build WERROR=ON` install or start the program that
# was built, where turning it off would configure the folder again and
# compile every source once more. `make build WERROR=OFF` turns it off.
WERROR ?= $(or $(shell sed -n 's/^TORVANE_WERROR:[A-Z]*=//p' build/release/CMakeCache.txt 2>/dev/null),OFF)

# The CMake generator for a build folder: the one it was made with, else Ninja
# when installed. Expanded only when a recipe runs, so after deps has installed
# ninja on a new machine.
generator = $(shell g=$$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' $(1)/CMakeCache.txt 2>/dev/null); \
	if [ -n "$$g" ]; then echo "-G '$$g'"; elif command -v ninja >/dev/null 2>&1; then echo "-G Ninja"; fi)

.PHONY: run build install test bench deps clean translations

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build/release $(call generator,build/release) -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF \
		-DTORVANE_WERROR=$(WERROR)
	cmake --build build/release -j $(JOBS)

# A new build has no access codes and nobody could log in: the first run asks
# the owner of the build tree for them on the terminal and keeps their keys in
# build/release/access-codes.ini (later runs find them set and go straight on).
# Only who can write that file sets or changes them, with the current
# administrator code: ./build/release/torvane --set-access-codes
run: build
	./build/release/torvane --set-access-codes-if-missing
	./build/release/torvane

install: build
	cmake --install build/release --prefix "$(PREFIX)"

# The sanitizer build compiles with Clang: it built this tree in two thirds of
# GCC's CPU time (2,580 against 3,816 CPU s), the windows' test sources most
# of all, and its largest step needs a third of GCC's (313 MB against the
# precompiled Qt header's 963 MB) (docs/performance.md); it is never installed. The Release build keeps the
# system's default compiler.
TEST_CXX ?= clang++-14

# The suite runs on half the cores. Its sanitized processes spend much of their
# time faulting in fresh memory, and on the 8-core virtual machine it runs on,
# more at a time made no run shorter but the same work dearer: 4 at a time
# took 58 s and 220 CPU s, 8 at a time 55-58 s and 420-440 CPU s
# (docs/performance.md). `make test TEST_JOBS=8` runs it on every core.
TEST_JOBS ?= $(shell n=$$(( $(JOBS) / 2 )); [ $$n -ge 1 ] && echo $$n || echo 1)

# When a build folder's compiler changes, CMake empties its cache and configures
# again without the options given on its command line: the folder would quietly
# become a Release build without the sanitizers. A build/test made with another
# compiler therefore starts afresh (its objects are rebuilt either way).
test: deps
	@cached=$$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/test/CMakeCache.txt 2>/dev/null); \
	if [ -n "$$cached" ] && [ "$$(command -v "$$cached")" != "$$(command -v $(TEST_CXX))" ]; then \
		echo "build/test was made with $$cached: configuring it afresh for $(TEST_CXX)"; \
		rm -rf build/test/CMakeCache.txt build/test/CMakeFiles; \
	fi
	cmake -S . -B build/test $(call generator,build/test) -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON -DTORVANE_WERROR=ON \
		-DTORVANE_BUILD_TESTS=ON -DTORVANE_BUILD_UI=ON -DTORVANE_BUILD_BENCH=ON -DCMAKE_CXX_COMPILER=$(TEST_CXX)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure --no-tests=error -j $(TEST_JOBS) --timeout 600

# The translation template after a text was added, changed or removed (a
# test fails until it is remade): every text the program shows, untranslated.
translations: deps
	cmake -S . -B build/release $(call generator,build/release) -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target translation_template

bench: deps
	cmake -S . -B build/bench $(call generator,build/bench) -DCMAKE_BUILD_TYPE=Release -DTORVANE_BUILD_TESTS=OFF -DTORVANE_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
