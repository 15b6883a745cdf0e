#!/usr/bin/env bash
# Network wars between separate programs over localhost TCP: a headless host
# and two headless clients (armies 2 and 3), across refresh rates and war
# options, with faults injected from outside: a client killed in the middle of
# its turn and started again, a client that stops reading for a while, a
# connection cut by the host, and a hostile client (the arena's --hostile)
# that floods the host, claims what the host must refuse and sends states no
# war can reach. Every war must end with the same winner and the same final
# board on every honest terminal that took part until the end, the terminals
# that took part throughout must have passed through the same states at every
# hand-over, only the hostile client's messages may be dropped, and the arena
# (built with the sanitizers by soak.sh) must report nothing.
#   bash scripts/network_soak.sh          the long soak
#   bash scripts/network_soak.sh short    the short one the test command runs
set -uo pipefail
cd "$(dirname "$0")/.."
arena=${NETSOAK_ARENA:-build-asan/bin/tarkhal-arena}
scale=${NETSOAK_SCALE:-50}
work=${NETSOAK_DIR:-build-asan/netsoak}
long=1
[ "${1:-}" = short ] && long=0
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rm -rf "$work" && mkdir -p "$work"
# A turn longer than this many seconds of the terminals' clocks is a hang.
common=(--trace --time-scale "$scale" --turn-limit 900)

rounds=0 wars=0 turns=0 messages=0 faults=0 hostileActs=0 failed=0
seed=1

# Waits (up to 60 s) until the file has a line matching the pattern.
await() {
  for _ in $(seq 600); do grep -qE "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

fail() { echo "network soak FAILED in $dir: $*"; failed=1; }

# The programs run without a wrapper, so that the faults reach them; a turn
# that never ends stops them (--turn-limit).
client() { # NAME CLAIMS [OPTIONS...]
  local name=$1 claims=$2
  shift 2
  "$arena" --join "127.0.0.1:$port" --claim "$claims" "${common[@]}" "$@" \
    > "$dir/$name.txt" 2> "$dir/$name.err" &
  eval "pid_$name=$!"
}

# The outcome of each war ("won by COLOUR ... board HASH") in a terminal's output.
# (Each terminal names the winner's player as it knows it: "remote" elsewhere.)
outcomes() { grep -E '^(seed|war) ' "$1" | sed -E 's/^[^:]*: //; s/ \([a-z]+\)//; s/ after [0-9]+ turns//'; }
handovers() { grep '^hand-over' "$1" | sed -E 's/^hand-over [0-9]+: //'; }

round() { # FAULT RATE WARS ARMIES [WAR OPTIONS...]
  local fault=$1 rate=$2 count=$3 armies=$4
  shift 4
  rounds=$((rounds + 1))
  dir=$work/round$rounds
  mkdir -p "$dir"
  echo "$fault $rate --wars $count --armies $armies $*" > "$dir/options"
  "$arena" --host 0 --wars "$count" --seed "$seed" --refresh "$rate" \
    --armies "$armies" --wait 60 "${common[@]}" "$@" > "$dir/host.txt" 2> "$dir/host.err" &
  local host=$!
  seed=$((seed + count))
  if ! await "$dir/host.txt" '^listening on port'; then fail "the host did not listen"; wait; return; fi
  port=$(head -n 1 "$dir/host.txt" | awk '{print $4}')
  client north 2:smart
  # South joins second, so that it is the newest terminal the host can cut.
  await "$dir/north.err" 'Your are Terminal 1' || fail "north did not join"
  client south 3:average
  local finalNorth=north finalSouth=south watchers="" rogue=""
  case $fault in
  hostile) # army 4's client attacks the war from its start
    await "$dir/south.err" 'Your are Terminal 2' || fail "south did not join"
    client rogue 4:average --hostile --seed "$seed"
    await "$dir/rogue.err" 'Your are Terminal' || fail "the hostile client did not join"
    rogue=$(sed -nE 's/.*Your are Terminal ([0-9]+).*/\1/p' "$dir/rogue.err" | head -n 1)
    faults=$((faults + 1)) ;;
  kill) # in the middle of one of north's turns
    await "$dir/north.txt" '^hand-over ([5-9]|[1-9][0-9]+): army 2,' || fail "north never got the turn"
    sleep 0.1
    kill -9 "$pid_north"
    wait "$pid_north" 2>/dev/null
    client north2 2:smart
    finalNorth=north2
    faults=$((faults + 1)) ;;
  stop) # south reads nothing for a while, its turn or not; a watcher joins the running war
    await "$dir/south.txt" '^hand-over ([5-9]|[1-9][0-9]+):' || fail "south saw no hand-over"
    client watcher ""
    watchers=watcher
    kill -STOP "$pid_south"
    sleep 3
    kill -CONT "$pid_south"
    faults=$((faults + 1)) ;;
  cut) # the host closes the newest connection, south's
    await "$dir/host.txt" '^hand-over ([5-9]|[1-9][0-9]+):' || fail "the war did not start"
    kill -USR1 "$host"
    wait "$pid_south"
    grep -q 'was lost during a war' "$dir/south.err" || fail "south was not told of the cut"
    client south2 3:average
    finalSouth=south2
    faults=$((faults + 1)) ;;
  esac
  wait "$host" || fail "the host ended with status $?"
  for c in $finalNorth $finalSouth $watchers; do
    wait "$(eval echo "\$pid_$c")" || fail "$c ended with status $?"
  done
  wait
  if [ -n "$rogue" ]; then
    local acts
    acts=$(sed -nE 's/^hostile: ([0-9]+) acts/\1/p' "$dir/rogue.txt")
    hostileActs=$((hostileActs + ${acts:-0}))
  fi
  grep -l 'FAULT\|BROKEN\|ERROR: AddressSanitizer\|runtime error' "$dir"/*.txt "$dir"/*.err && fail "a terminal reports a fault"
  grep 'dropped' "$dir/host.err" | grep -qv "from terminal ${rogue:-none} was dropped" &&
    fail "the host dropped a message of an honest terminal"
  for c in $finalNorth $finalSouth $watchers; do
    grep -q 'dropped' "$dir/$c.err" && fail "$c dropped a message"
  done
  local hostWars
  hostWars=$(outcomes "$dir/host.txt")
  [ "$(echo "$hostWars" | grep -c 'won by')" = "$count" ] || fail "the host did not end every war with a winner"
  for c in $finalNorth $finalSouth $watchers; do
    local mine
    mine=$(outcomes "$dir/$c.txt")
    [ -n "$mine" ] || { fail "$c ended no war"; continue; }
    [ "$(echo "$hostWars" | tail -n "$(echo "$mine" | wc -l)")" = "$mine" ] ||
      fail "$c ended its wars otherwise than the host"
  done
  for c in north south; do
    [ "$c" = "$finalNorth" ] || [ "$c" = "$finalSouth" ] || continue
    [ "$(handovers "$dir/host.txt")" = "$(handovers "$dir/$c.txt")" ] ||
      fail "$c passed through other states than the host"
  done
  wars=$((wars + count))
  turns=$((turns + $(grep -c '^hand-over' "$dir/host.txt")))
  messages=$((messages + $(cat "$dir"/*.txt | awk '/^sent [0-9]+ messages/ {n += $2} END {print n + 0}')))
}

round none high 2 average,remote,remote
round kill medium 1 average,remote,remote --missions
round stop low 1 smart,remote,remote,average --cards increasing
round cut medium 1 average,remote,remote --supply lines --capture
round hostile high 2 average,remote,remote,remote --missions --capture
if [ $long = 1 ]; then
  for rate in high medium low; do
    round hostile $rate 3 smart,remote,remote,remote,average --cards increasing
    for fault in none kill stop cut; do
      round $fault $rate 2 average,remote,remote,smart --missions
      round $fault $rate 2 intelligent,remote,remote --cards none --supply none
      round $fault $rate 2 smart,remote,remote,average,average --missions --no-wipe-out \
        --extra 20 --optimise-dice
    done
  done
fi

echo "network soak: $rounds rounds, $wars wars, $turns turns, $messages messages sent, $faults faults injected, $hostileActs hostile acts"
if [ $failed = 0 ]; then
  echo "network soak: every terminal ended every war alike, nothing broken"
else
  echo "network soak: some rounds failed"
  exit 1
fi
