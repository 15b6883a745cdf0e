#!/usr/bin/env bash
# Computer wars across the option combinations, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the state checked after every step.
# Then broken war files and country data files, played where the game takes them,
# and broken network frames thrown at a host and a client.
#   bash scripts/soak.sh          the long soak (thousands of wars, 100 000 broken files,
#                                 ten million frames)
#   bash scripts/soak.sh short    the short one the test command runs
set -euo pipefail
cd "$(dirname "$0")/.."
wars=${SOAK_WARS:-100}
warFiles=${FUZZ_WAR_FILES:-100000}
dataFiles=${FUZZ_DATA_FILES:-20000}
frames=${FUZZ_FRAMES:-10000000}
if [ "${1:-}" = short ]; then
  wars=${SOAK_WARS:-4}
  warFiles=${FUZZ_WAR_FILES:-2000}
  dataFiles=${FUZZ_DATA_FILES:-400}
  frames=${FUZZ_FRAMES:-1000000}
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARKHAL_SANITIZE=ON \
  -DTARKHAL_GUI=OFF -DTARKHAL_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)" --target tarkhal-arena tarkhal-fuzz tarkhal_data
arena=build-asan/bin/tarkhal-arena
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seed=1
failed=0
run() {
  if ! "$arena" --quiet --wars "$wars" --seed "$seed" "$@" > build-asan/soak-last.txt; then
    echo "soak FAILED with: $* (seed $seed)"; cat build-asan/soak-last.txt; failed=1
  fi
  seed=$((seed + wars))
}
for armies in average,average,average,average,average,average smart,average,intelligent \
              intelligent,smart,average,average smart,smart,smart,smart; do
  for cards in none fixed increasing; do
    run --armies "$armies" --cards "$cards"
  done
  for supply in lines limit none; do
    run --armies "$armies" --supply "$supply" --capture --open-cards
  done
  run --armies "$armies" --missions
  run --armies "$armies" --missions --must-complete-own --win-next-turn
  run --armies "$armies" --missions --no-wipe-out --extra 30 --cards increasing --max-card 200
  run --armies "$armies" --missions --no-hold --optimise-dice --capture
done
total=$((seed - 1))
if ! build-asan/bin/tarkhal-fuzz --war-files "$warFiles" --data-files "$dataFiles" \
    --frames "$frames" > build-asan/fuzz-last.txt; then
  echo "fuzz FAILED"; failed=1
fi
cat build-asan/fuzz-last.txt
if [ $failed = 0 ]; then
  echo "soak: $total wars, 0 failed"
else
  echo "soak: $total wars, some failed"
  exit 1
fi
