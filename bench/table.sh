#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The speed table in one run, each figure against its peer of the same run: start to first
# paint against a minimal QPlainTextEdit window, Find near the end of 50 and 100 MB against
# grep, Replace All through them against sed, and the peak memory of opening 1 GB of ASCII and
# of Latin and CJK lines (with first paint, whole read, Ctrl+End, typing and Undo). Medians of
# RUNS (default 5; the start takes 21 turns of each program), the load average before each part.
#
#   bench/table.sh [BUILD [RUNS]]   (BUILD: a Release build with -DQOR_BENCH=ON, default
#                                    build/bench; the start runs on a virtual display)
set -euo pipefail
build=${1:-build/bench}
runs=${2:-5}
bin=$build/bench
for b in bench_start bench_search bench_replace_all bench_plain_open; do
  [ -x "$bin/$b" ] || { echo "table: $bin/$b is missing; build with -DQOR_BENCH=ON" >&2; exit 2; }
done

# A runtime folder of its own, as a desktop session has one; the offscreen platform's notes on
# window size hints are dropped from the output.
runtime=$(mktemp -d /tmp/qor-table-XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
quiet() { "$@" 2> >(grep -v 'does not support propagateSizeHints' >&2); }

part() {
  echo
  echo "==== $1 (load average $(cut -d' ' -f1-3 /proc/loadavg))"
}

part "start to first paint"
xvfb-run -a "$bin/bench_start" 21
for mb in 50 100; do
  part "Find near the end of $mb MB"
  "$bin/bench_search" "$runs" "$mb"
  part "Replace All through $mb MB"
  "$bin/bench_replace_all" "$runs" "$mb"
done
part "opening 1 GB"
# The peer viewer takes minutes and many GiB at 1 GB; its figures are from the smaller sizes.
QOR_BENCH_LARGE_RUNS=$runs QOR_BENCH_PEER_MAX_MB=100 quiet "$bin/bench_plain_open" "$runs" 1G
part "end"
