#!/usr/bin/env bash
# Builds everything and runs all tests (headless; no display needed).
#   test.sh [ctest arguments]             the normal build, build/
#   test.sh --sanitize [ctest arguments]  the same suite built with AddressSanitizer and
#                                         UndefinedBehaviorSanitizer, build-asan/
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  "$top/scripts/setup.sh" --sanitize
  source "$top/scripts/sanitizer/options.sh"
  cd "$top/build-asan"
else
  "$top/scripts/setup.sh"
  cd "$top/build"
fi
# The test cases take a core each (cpu); the end-to-end runs, which mostly wait for the program on
# an X server of their own, take a display each beside them (display), a few at once, so that they
# hold no core the cases could use.
jobs=${VD_TEST_JOBS:-$(nproc)}
displays=$((jobs / 2 > 2 ? jobs / 2 : 2))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "0", "slots": %d}], "display": [{"id": "0", "slots": %d}]}]}\n' \
  "$jobs" "$displays" >ctest-resources.json
ctest --output-on-failure --parallel $((jobs + displays)) --resource-spec-file ctest-resources.json "$@"
