#!/usr/bin/env bash
# scripts/check-abi against small libraries built here: a release exporting f and g, then
# versions that keep, add to, remove from or change that interface, each under the version
# numbers that do and do not declare the change.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/packaging/abi" "$work/lib"
cp "$source_dir/scripts/check-abi" "$work/scripts/"

# library VERSION SOURCE: builds libpickwell.so.VERSION with SONAME libpickwell.so.MAJOR.
library() {
  echo "$2" >"$work/lib/x.c"
  cc -shared -fPIC -Wl,-soname,libpickwell.so.${1%%.*} -o "$work/lib/libpickwell.so.$1" "$work/lib/x.c"
  echo "$work/lib/libpickwell.so.$1"
}
release='int f(void) { return 1; } int g(void) { return 2; }'
added='int f(void) { return 1; } int g(void) { return 2; } int h(void) { return 3; }'
removed='int f(void) { return 1; }'
"$work/scripts/check-abi" --record "$(library 1.0.0 "$release")" >/dev/null

# VERSION|SOURCE|EXPECTED (pass or fail)
cases=(
  "1.0.0|$release|pass"
  "1.0.0|$added|fail"
  "1.0.1|$added|fail"
  "1.1.0|$added|pass"
  "1.1.0|$removed|fail"
  "2.0.0|$removed|pass"
)
status=0
for entry in "${cases[@]}"; do
  IFS='|' read -r version source expected <<<"$entry"
  rm -f "$work"/lib/libpickwell.so.*
  if "$work/scripts/check-abi" "$(library "$version" "$source")" >/dev/null 2>&1; then got=pass; else got=fail; fi
  [ "$got" = "$expected" ] || { echo "$version with '$source': expected $expected, got $got"; status=1; }
done
[ $status -eq 0 ] && echo "${#cases[@]} interface changes, each judged by its version"
exit $status
