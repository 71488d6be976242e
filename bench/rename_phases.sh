#!/usr/bin/env bash
# Splits real tessaline-cli runs and their floor into three phases, from the
# kernel's own events (perf, which must be allowed to read tracepoints):
#   head  from exec to the first rename,
#   loop  from the first rename to the last,
#   tail  from the last rename to exit,
# for the replace run over 100,000 empty files in one folder that
# rename_bench.sh times. The pair runs interleaved ROUNDS times; each
# phase's median is printed, then the ratio of the total medians and the
# ratios of single rounds, which show how noisy the machine is.
#
#   bench/rename_phases.sh [BUILD_DIR] [ROUNDS] [ROOT]
#   (defaults: build/release, 5, /var/tmp)
set -euo pipefail

build="${1:-build/release}"
rounds="${2:-5}"
root="${3:-/var/tmp}"
cli="$(realpath "$build/tessaline-cli")"
floor="$(realpath "$build/bench/floor_rename")"
command -v perf >/dev/null || { echo "rename_phases.sh: needs perf" >&2; exit 2; }

work="$(mktemp -d "$root/tessaline-phases.XXXXXX")"
trap 'rm -rf "$work"' EXIT

make_flat() {  # 100,000 files in $work/flat, a fresh data folder
  rm -rf "$work/flat" "$work/data"
  mkdir -p "$work/flat" "$work/data"
  (cd "$work/flat" && seq -f "file_%06g.txt" 1 100000 | xargs touch)
  sync
}

# phases NAME command...: one line "NAME head MS loop MS tail MS total MS".
phases() {
  local name=$1
  shift
  make_flat
  perf record -q -o "$work/perf.data" -e syscalls:sys_enter_renameat2 \
    -e sched:sched_process_exec -e sched:sched_process_exit "$@" >/dev/null 2>&1 || true
  perf script -i "$work/perf.data" -F time,event 2>/dev/null | awk -v name="$name" '
    { t = $1; sub(/:$/, "", t) }
    /process_exec/ && !start { start = t }
    /renameat2/ { if (!first) first = t; last = t }
    /process_exit/ { end = t }
    END {
      if (!first) { print name " made no rename" > "/dev/stderr"; exit 1 }
      printf "%s head %.1f loop %.1f tail %.1f total %.1f\n", name,
        (first - start) * 1e3, (last - first) * 1e3, (end - last) * 1e3, (end - start) * 1e3
    }' >>"$work/phases"
}

for ((round = 1; round <= rounds; ++round)); do
  phases floor "$floor" "$work/flat" file_ item_
  phases tessaline "$cli" --mode Replapart --folder "$work/flat" --set ReplaceOld=file_ \
    --set ReplaceNew=item_ --data-dir "$work/data"
done

fs="$(df --output=fstype "$work" | tail -n 1)"
median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# values NAME PHASE: that phase of each of NAME's rounds, in milliseconds.
values() {
  awk -v n="$1" -v p="$2" '$1 == n {for (i = 2; i < NF; i += 2) if ($i == p) print $(i + 1)}' \
    "$work/phases"
}
for name in floor tessaline; do
  line="$fs $name"
  for phase in head loop tail total; do
    line+=" $phase $(values "$name" "$phase" | median)ms"
  done
  echo "$line"
done
awk -v c="$(values tessaline total | median)" -v f="$(values floor total | median)" \
  'BEGIN {printf "ratio of the total medians %.3f\n", c / f}'
paste <(values floor total) <(values tessaline total) |
  awk '{printf "%.2f\n", $2 / $1}' | sort -g | tr '\n' ' ' |
  sed 's/^/ratios of single rounds: /; s/ $/\n/'
