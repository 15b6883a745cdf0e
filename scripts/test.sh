#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# Computer wars under AddressSanitizer and UndefinedBehaviorSanitizer, then
# network wars between separate programs of that build over localhost.
bash scripts/soak.sh short
bash scripts/network_soak.sh short
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
