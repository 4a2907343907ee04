#!/usr/bin/env bash
# Starts the game ten times, and prints the seconds to its first picture and the CPU seconds spent by then.
set -euo pipefail
game=$(dirname "$(readlink -f "$0")")/../build/release/tavi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for _ in {1..10}; do
  start=$EPOCHREALTIME
  exec {log}< <(exec "$game" --verbose --data-dir "$data" 2>&1)
  grep -q "first picture" <&"$log"
  awk -v start="$start" -v now="$EPOCHREALTIME" '{ printf "%.2f %.2f\n", now - start, ($14 + $15) / 100 }' "/proc/$!/stat"
  kill $!
  cat <&"$log" >/dev/null
done | sort -n
