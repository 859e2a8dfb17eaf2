#!/usr/bin/env bash
# Fails when one of our libraries (the arguments) defines a global symbol that the C library
# defines too: such a symbol would replace the C library's for every caller in the process.
set -euo pipefail
c_library=$1
shift
ours=$(mktemp) theirs=$(mktemp)
trap 'rm -f "$ours" "$theirs"' EXIT
nm -D --defined-only "$c_library" | awk 'NF == 3 { sub(/@.*/, "", $3); print $3 }' | sort -u >"$theirs"
status=0
for library in "$@"; do
  case $library in
    *.so*) nm -D --defined-only "$library" ;;
    *) nm -g --defined-only "$library" ;;
  esac | awk 'NF == 3 { print $3 }' | sort -u >"$ours"
  clashes=$(comm -12 "$ours" "$theirs")
  if [ -n "$clashes" ]; then
    echo "$library defines symbols of the C library:" $clashes >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "none of $# libraries defines a symbol of the C library"
exit $status
