#!/usr/bin/env bash
# The project as a sub-project, the way another CMake project takes it in:
# a parent of its own in a temporary folder adds the checkout with
# add_subdirectory and builds the `skrzevid` target. The program must build
# there, and the project must leave the parent its choices: no tests or
# benchmarks of its own, no build type, no CPack configuration.
#   run_subproject_test.sh <source_dir> <cmake> <ctest> <generator> <c++ compiler>
set -euo pipefail
source_dir=$1
cmake=$2
ctest=$3
generator=$4
compiler=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a step quietly; shows its log only when it fails.
step() {
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 || { echo "FAIL: $name"; cat "$work/$name.log"; exit 1; }
}

mkdir "$work/parent"
cat >"$work/parent/CMakeLists.txt" <<PARENT
cmake_minimum_required(VERSION 3.25)
project(Parent LANGUAGES CXX)
# The parent runs tests of its own: a test of the sub-project's would show here.
enable_testing()
add_subdirectory("$source_dir" skrzevid)
PARENT

step configure "$cmake" -S "$work/parent" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler"
step build "$cmake" --build "$work/build" --target skrzevid --parallel 2

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cache() { sed -n "s/^$1:[A-Z]*=//p" "$work/build/CMakeCache.txt"; }

program=$work/build/skrzevid/app/skrzevid
[ -f "$program" ] && [ -x "$program" ] || fail "no program at $program"
[ "$(cache SKRZEVID_BUILD_TESTS)" = OFF ] \
    || fail "SKRZEVID_BUILD_TESTS is '$(cache SKRZEVID_BUILD_TESTS)' in a parent's build, not OFF"
[ ! -e "$work/build/skrzevid/tests" ] && [ ! -e "$work/build/skrzevid/bench" ] \
    || fail "the tests or the benchmarks were configured: $(ls "$work/build/skrzevid")"
"$ctest" --test-dir "$work/build" -N >"$work/ctest.log" 2>&1 || true
grep -q '^Total Tests: 0$' "$work/ctest.log" || fail "the parent's ctest finds tests:
$(cat "$work/ctest.log")"
[ -z "$(cache CMAKE_BUILD_TYPE)" ] || fail "the build type was set to '$(cache CMAKE_BUILD_TYPE)'"
[ ! -e "$work/build/CPackConfig.cmake" ] || fail "the sub-project wrote the parent's CPackConfig.cmake"

[ "$failures" -eq 0 ] || exit 1
echo "ok: built as a sub-project, with none of its tests, build type or packaging"
