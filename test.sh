#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and one with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test, each on a virtual X server of its
# own, with a private HOME.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

scripts/install-deps

# The compiler cache serves every clone of the tree on this machine: paths below the top are
# hashed relative to it and the build folder's name is not hashed, so a fresh clone of a
# commit built before compiles almost nothing. An empty cache only makes the build slower.
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# The precompiled headers hold no macro or time the cache could get wrong.
export CCACHE_SLOPPINESS=pch_defines,time_macros
# A miss is hashed from the compiler's own list of the headers it read (every compile here
# writes one for ninja), not by running the preprocessor a second time: on a fresh cache that
# second run was 6-9 % of each sanitizer group's compile (3.08 s against 2.79 s, 7.21 against
# 6.80 s, one core each) and 2 % of a Release group's. Hits are found as before.
export CCACHE_DEPEND=1

# The Release build (the one ./run.sh starts): the acceptance suite drives its application
# as a user would, and its benchmarks run once each at their smallest size.
release="$top/build/run"
cmake -S "$top" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOREL_SANITIZE=OFF -DQUOREL_TESTS=OFF \
  -DQUOREL_BENCH=ON
cmake --build "$release" -j "$(nproc)" --target quorel quorel_bench

# The sanitizer build of every test, fuzz corpus replay and tool. It is compiled with clang
# (which the fuzz targets need anyway): for these unoptimised, instrumented objects it takes
# about half of GCC's time, and this build is the largest part of the command. The Release
# build above, the one users run and the benchmarks measure, stays with the system compiler,
# so the tests also see the code as a second compiler reads it.
build="$top/build/test"
compilers=()
if command -v clang++ >/dev/null 2>&1; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOREL_SANITIZE=ON -DQUOREL_BENCH=OFF \
  -DQUOREL_RELEASE_BUILD="$release" "${compilers[@]}"
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/tmp"

export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
# What the tests make in the temporary folder goes with the rest of the run.
export TMPDIR="$scratch/tmp"
export FONTCONFIG_FILE="$top/resources/fonts.conf"
export GDK_BACKEND=x11
# Mesa's shader-cache thread, started in the fresh home above, can still be running when
# the leak checker stops the process at exit, and the checker then crashes.
export MESA_SHADER_CACHE_DISABLE=true
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# The leak checker's suppressions (the libraries' own leaks, tests/leak-suppressions.txt) are
# compiled into every program, so none is named here.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
status=0
# Each test program runs in a few processes, each on a virtual X server of its own: its
# parallel shards side by side, then its suites timed against real input (cmake/Quorel.cmake
# lists them and why) in one of two lanes, and beside them the two walks of the main path and
# the three parts of the chart gallery's walk. Those suites and the walks spend most of their
# time waiting for what their servers show, not computing, so four of them share the cores
# without stretching each other's waits; each lane runs one program's suites at a time (its
# entries share a resource lock) and the walks take one slot each.
# The parallel entries wait on their X servers about a tenth of the time, so one entry more
# than there are processors keeps them busy.
# The background entries (cmake/Quorel.cmake: the benchmarks' smoke run, the fuzz corpora,
# the source checks) run at the lowest priority in the serial phase, in slots of their own
# beside its four, and take the processor time its waits leave.
ctest --output-on-failure -j "$(( $(nproc) + 1 ))" --timeout 300 -LE 'serial|background' || status=$?
slots="$scratch/slots.json"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"foreground": [{"id": "0", "slots": 4}], "background": [{"id": "0", "slots": %d}]}]}\n' \
  "$(nproc)" >"$slots"
ctest --output-on-failure -j "$(( 4 + $(nproc) ))" --timeout 600 --resource-spec-file "$slots" -L 'serial|background' \
  || status=$?
exit "$status"
