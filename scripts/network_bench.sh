#!/usr/bin/env bash
# What a network war costs: a headless host (Red, Average) and two headless
# clients (Green, Smart; Blue, Average) over localhost TCP at each refresh
# rate, against wars of the same armies at one computer in the local arena.
# Prints the wall time per war and per turn, and the messages and bytes all
# three terminals sent per turn; then the same armies all played at a host
# without clients on the wall clock ("alone"), and in the local arena.
#   bash scripts/network_bench.sh [WARS] [TIME-SCALE]
# The time scale runs every terminal's clock that many times as fast as the
# wall clock (1, the default, is real time).
set -euo pipefail
cd "$(dirname "$0")/.."
wars=${1:-1}
scale=${2:-1}
arena=${BENCH_ARENA:-build/bin/tarkhal-arena}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-8s %5s %6s %10s %10s %12s %12s\n' rate wars turns "s/war" "ms/turn" "msgs/turn" "bytes/turn"
for rate in high medium low; do
  start=$(date +%s.%N)
  "$arena" --host 0 --wars "$wars" --refresh "$rate" --armies average,remote,remote \
    --time-scale "$scale" --wait 30 > "$work/host.txt" 2> "$work/host.err" &
  host=$!
  for _ in $(seq 300); do grep -q '^listening' "$work/host.txt" && break; sleep 0.1; done
  port=$(head -n 1 "$work/host.txt" | awk '{print $4}')
  "$arena" --join "127.0.0.1:$port" --claim 2:smart --time-scale "$scale" > "$work/north.txt" 2>/dev/null &
  "$arena" --join "127.0.0.1:$port" --claim 3:average --time-scale "$scale" > "$work/south.txt" 2>/dev/null &
  wait
  end=$(date +%s.%N)
  turns=$(awk '/^mean turns per war/ {print $5}' "$work/host.txt")
  cat "$work"/host.txt "$work"/north.txt "$work"/south.txt |
    awk -v rate="$rate" -v wars="$wars" -v secs="$(awk "BEGIN {print $end - $start}")" -v mean="$turns" '
      /^sent [0-9]+ messages/ { m += $2; b += $4 }
      END { t = mean * wars
            printf "%-8s %5d %6d %10.1f %10.1f %12.1f %12.1f\n", rate, wars, t, secs / wars,
                   1000 * secs / t, m / t, b / t }'
done
# The same armies all at the host, without clients: the war on the wall clock
# with no message sent, to tell the pacing from the computer players' own pace.
start=$(date +%s.%N)
"$arena" --host 0 --wars "$wars" --armies average,smart,average --time-scale "$scale" \
  --wait 0 > "$work/alone.txt" 2>/dev/null
end=$(date +%s.%N)
turns=$(awk '/^mean turns per war/ {print $5}' "$work/alone.txt")
echo "$wars $turns $(awk "BEGIN {print $end - $start}")" |
  awk '{ printf "%-8s %5d %6d %10.1f %10.1f %12s %12s\n", "alone", $1, $1 * $2, $3 / $1, 1000 * $3 / ($1 * $2), "0", "0" }'
start=$(date +%s.%N)
"$arena" --armies average,smart,average --wars "$wars" > "$work/local.txt"
end=$(date +%s.%N)
turns=$(awk '/^mean turns per war/ {print $5}' "$work/local.txt")
echo "$wars $turns $(awk "BEGIN {print $end - $start}")" |
  awk '{ printf "%-8s %5d %6d %10.3f %10.3f %12s %12s\n", "local", $1, $1 * $2, $3 / $1, 1000 * $3 / ($1 * $2), "-", "-" }'
