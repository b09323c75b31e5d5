#!/usr/bin/env bash
# Sets up the machine, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${QARN_TEST_BUILD:-build-asan}
# Lightly optimised, line tables only, compressed: sanitizer reports keep their file and
# line, the tree stays under four gigabytes (unoptimised with full debug information it
# filled the disk) and the suite runs in about half the time. The optimiser's
# maybe-uninitialized warnings are false alarms on std::variant moves.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQARN_SANITIZE=ON -DQARN_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1 -gz -Wno-maybe-uninitialized" "${launcher[@]}"
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
