#!/usr/bin/env bash
# scripts/check-layers on a copy of the tree with one planted fault at a time: each must fail with
# its message; the unchanged copy must pass.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$source_dir" && git ls-files --cached --others --exclude-standard -z |
  xargs -0 tar -cf - 2>/dev/null) | tar -xf - -C "$work"
git -C "$work" init -q

# FILE|LINE TO ADD|MESSAGE EXPECTED
cases=(
  'hosts/web/web_host.cpp|#include "hosts/terminal/pen.h"|the web layer may not include "hosts/terminal/pen.h"'
  'hosts/terminal/pen.cpp|#include <pickwell/headless_host.h>|the terminal layer may not include <pickwell/headless_host.h>'
  'console/bios.cpp|#include "hosts/terminal/pen.h"|the pc layer may not include "hosts/terminal/pen.h"'
  'console/bios.cpp|#include <pickwell/txmenu.h>|the pc layer may not include <pickwell/txmenu.h>'
  'hosts/terminal/pen.cpp|#include "console/machine.h"|the terminal layer may not include "console/machine.h"'
  'library/menu.cpp|#include <pickwell/terminal_host.h>|the menu layer may not include <pickwell/terminal_host.h>'
  'include/pickwell/host.h|#include "console/machine.h"|a public header includes a private one'
  'include/pickwell/planted.h|#pragma once|include/pickwell/planted.h is declared in no layer'
  'fulltour/fulltour.cpp|#include "tests/support/program_run.h"|the fulltour layer may not include "tests/support/program_run.h"'
)

status=0
(cd "$work" && bash scripts/check-layers >/dev/null 2>&1) || { echo "the unchanged tree fails"; status=1; }
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  cp -p "$work/$file" "$work/$file.orig" 2>/dev/null || : >"$work/$file.orig"
  echo "$line" >>"$work/$file"
  if output=$(cd "$work" && bash scripts/check-layers 2>&1); then
    echo "passed with $line in $file"; status=1
  elif [[ "$output" != *"$expected"* ]]; then
    echo "with $line in $file, expected '$expected', got: $output"; status=1
  fi
  if [ -s "$work/$file.orig" ]; then mv "$work/$file.orig" "$work/$file"; else rm -f "$work/$file" "$work/$file.orig"; fi
done
[ $status -eq 0 ] && echo "${#cases[@]} planted faults, each reported"
exit $status
