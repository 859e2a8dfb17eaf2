#!/usr/bin/env bash
# The layout of a program's code (cmake/code_layout.cmake): most functions listed in
# cmake/hot_path.txt are in it, and, where the linker orders sections, they lie side by side.
#   hot_path_test.sh PROGRAM HOT_PATH ORDERED(1|0)
set -euo pipefail
program=$1 hot_path=$2 ordered=$3

# address size name, of each listed function found in the program
found=$(nm -S "$program" | awk 'NR == FNR { if ($0 !~ /^#/) { sub(/^\.text\./, ""); listed[$0] = 1 }; next }
                                 NF == 4 && ($4 in listed) && !seen[$4]++ { print $1, $2, $4 }' "$hot_path" -)
listed=$(grep -vc '^#' "$hot_path")
count=$(printf '%s\n' "$found" | grep -c . || true)
# Constructors and destructors are listed under two names, of which the program has one.
if [ $((count * 10)) -lt $((listed * 8)) ]; then
  echo "only $count of the $listed sections in $hot_path are in $program: run scripts/hot-path" >&2
  exit 1
fi
[ "$ordered" = 1 ] || exit 0

# Side by side: from the first to the end of the last, not much more than their own sizes.
low=-1 high=0 total=0
while read -r address size _; do
  start=$((16#$address)) length=$((16#$size))
  total=$((total + length))
  if [ "$low" -lt 0 ] || [ "$start" -lt "$low" ]; then low=$start; fi
  if [ $((start + length)) -gt "$high" ]; then high=$((start + length)); fi
done <<<"$found"
span=$((high - low))
if [ $((span * 10)) -gt $((total * 12)) ]; then
  echo "the listed functions take $total bytes but are spread over $span in $program" >&2
  exit 1
fi
echo "$count listed functions, $total bytes, side by side in $span"
