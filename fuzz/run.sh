#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them over their seeds (the shipped world files, a
# saved record, a replay) and the inputs of every fault found so far (fuzz/regressions/).
#
#   fuzz/run.sh build                       only configures and builds the targets
#   fuzz/run.sh smoke                       each target for a fixed number of runs from fixed seeds (a test)
#   fuzz/run.sh long [SECONDS] [TARGET...]  each target for SECONDS (default 600); the corpus grows
#                                           in BUILD/corpus/TARGET, crashes land in BUILD/findings/
#
# TARGET is world_file, record or replay. BUILD is $TT_FUZZ_BUILD, else build/fuzz; the test build
# makes its own in build/test/fuzz while it builds (so the fuzz_smoke test only runs the targets).
# $TT_FUZZ_BUILD_TYPE is the tree's CMake build type (RelWithDebInfo; the test build asks for a
# quicker one to compile, as its short runs do not need the speed).
# A crash prints the input's file; keep it in fuzz/regressions/TARGET/ once the fault is fixed.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${TT_FUZZ_BUILD:-$src/build/fuzz}
mode=${1:-smoke}
cxx=${TT_FUZZ_CXX:-$(command -v clang++-19 || command -v clang++ || true)}
if [ -z "$cxx" ]; then
  echo "fuzz: no clang++ found (scripts/setup installs it)" >&2
  exit 77
fi

gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
mkdir -p "$(dirname "$build")"
cmake -S "$src" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE="${TT_FUZZ_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_COMPILER="$cxx" -DTT_FUZZ=ON -DTT_TESTS=OFF -DTT_BENCH=OFF >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "${TT_JOBS:-$(nproc)}" --target fuzz_world_file fuzz_record fuzz_replay
[ "$mode" = build ] && exit 0

export LSAN_OPTIONS="suppressions=$src/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

seeds() {
  case "$1" in
    world_file) echo "$src/assets/worlds $src/fuzz/regressions/world_file" ;;
    record) echo "$src/fuzz/corpus/record $src/fuzz/regressions/record" ;;
    replay) echo "$src/fuzz/corpus/replay $src/fuzz/regressions/replay" ;;
    *) echo "fuzz: unknown target $1" >&2; exit 2 ;;
  esac
}

# One smoke run: TARGET SEED RUNS. A failure prints the end of the run's log and the input.
smoke_run() {
  local t=$1 seed=$2 runs=${TT_FUZZ_RUNS:-$3} work
  work=$(mktemp -d)
  # shellcheck disable=SC2046
  if ! "$build/fuzz_$t" -close_fd_mask=2 -seed="$seed" -runs="$runs" -max_len=65536 -artifact_prefix="$work/" \
       "$work" $(seeds "$t") >"$work.log" 2>&1; then
    {
      tail -n 40 "$work.log"
      for f in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
        [ -e "$f" ] && { echo "fuzz: $t failed on this input (base64):"; base64 "$f" | head -c 4000; echo; }
      done
    } >&2
    return 1
  fi
  echo "fuzz: $t (seed $seed): $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work.log")"
  rm -rf "$work" "$work.log"
}

case "$mode" in
  smoke)
    # The runs go side by side. The record reader takes by far the longest to fuzz: its 8000 runs
    # are two halves from two seeds, so that the smoke lasts about as long as one half.
    pids=()
    smoke_run world_file 1 6000 & pids+=($!)
    smoke_run record 1 4000 & pids+=($!)
    smoke_run record 2 4000 & pids+=($!)
    smoke_run replay 1 20000 & pids+=($!)
    failed=0
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
    exit "$failed" ;;
  long)
    seconds=${2:-600}
    shift $(( $# > 1 ? 2 : 1 ))
    targets=("$@")
    [ ${#targets[@]} -eq 0 ] && targets=(world_file record replay)
    for t in "${targets[@]}"; do
      mkdir -p "$build/corpus/$t" "$build/findings"
      # shellcheck disable=SC2046
      "$build/fuzz_$t" -close_fd_mask=2 -max_total_time="$seconds" -max_len=65536 -artifact_prefix="$build/findings/$t-" \
        "$build/corpus/$t" $(seeds "$t") || echo "fuzz: $t found a fault; see $build/findings/" >&2
    done ;;
  *) echo "usage: fuzz/run.sh build | smoke | long [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac
