#!/usr/bin/env bash
# Wars a second of tarkhal-arena for the standard mixes, with the state check
# after every step and without it, for one or more arena programs side by side
# (e.g. an older build against this one). Each figure is the best of ROUNDS
# runs of WARS wars (seeds 1..WARS), in wall time and in processor time (which
# other programs on the machine move less); with INSTRUCTIONS=1 also the
# instructions per war under valgrind (over 20 wars), which the load does not move.
#   bash bench/arena_speed.sh [ARENA...]     (default build/bin/tarkhal-arena)
set -euo pipefail
cd "$(dirname "$0")/.."
programs=("$@")
TIMEFORMAT='%R %U %S'
[ ${#programs[@]} -gt 0 ] || programs=(build/bin/tarkhal-arena)
wars=${WARS:-1000}
rounds=${ROUNDS:-3}
mixes=(
  "6 average|--armies average,average,average,average,average,average"
  "6 smart|--armies smart,smart,smart,smart,smart,smart"
  "2x avg+smart+intel|--armies average,smart,intelligent,average,smart,intelligent"
  "smart v average|--armies smart,average"
  "6 average, missions|--missions"
)
printf '%-22s %-8s' "mix" "check"
for p in "${programs[@]}"; do printf ' %34s' "$p"; done
echo
for mix in "${mixes[@]}"; do
  name=${mix%%|*}
  args=${mix#*|}
  for check in on off; do
    extra=()
    [ "$check" = off ] && extra=(--no-checks)
    printf '%-22s %-8s' "$name" "$check"
    for p in "${programs[@]}"; do
      best=0
      bestCpu=0
      for ((r = 0; r < rounds; r++)); do
        # shellcheck disable=SC2086
        times=$({ time "$p" $args "${extra[@]}" --wars "$wars" --quiet >/dev/null 2>&1; } 2>&1)
        read -r real user sys <<<"$times"
        best=$(awk -v w="$wars" -v t="$real" -v b="$best" \
          'BEGIN { r = w / t; print (r > b ? r : b) }')
        bestCpu=$(awk -v w="$wars" -v t="$user" -v u="$sys" -v b="$bestCpu" \
          'BEGIN { r = w / (t + u); print (r > b ? r : b) }')
      done
      figure=$(printf '%.0f (cpu %.0f) wars/s' "$best" "$bestCpu")
      if [ "${INSTRUCTIONS:-0}" = 1 ]; then
        # shellcheck disable=SC2086
        ir=$(valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
          "$p" $args "${extra[@]}" --wars 20 --quiet 2>&1 >/dev/null </dev/null |
          sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d ,)
        figure="$figure $(awk -v i="$ir" 'BEGIN { printf "%.1fM/war", i / 20e6 }')"
      fi
      printf ' %34s' "$figure"
    done
    echo
  done
done
