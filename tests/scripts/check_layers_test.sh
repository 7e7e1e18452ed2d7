#!/usr/bin/env bash
# scripts/check-layers on a small tree of its own: a clean tree passes, and an include
# from each layer into the one just above it fails and is named. Usage:
#   check_layers_test.sh path/to/check-layers
set -euo pipefail

script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
[ -f "$script" ] || { echo "no check-layers at $1"; exit 2; }

# Its own folder, so that runs side by side never share a tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

layers=(link files request fx model language engine ui)

# A tree where every layer includes its own header, the layers below it, and system
# and library headers: all of it looks down.
make_tree() {
  local root=$1
  rm -rf "$root"
  mkdir -p "$root/scripts"
  cp "$script" "$root/scripts/check-layers"
  local below=() layer
  for layer in "${layers[@]}"; do
    local src header own
    if [ "$layer" = engine ]; then
      src=$root/src/engine.cpp header=$root/src/engine.h own=engine.h
    else
      mkdir -p "$root/src/$layer"
      src=$root/src/$layer/unit.cpp header=$root/src/$layer/unit.h own=$layer/unit.h
    fi
    {
      echo '#pragma once'
      echo '#include <string>'
    } >"$header"
    {
      echo "#include \"$own\""
      echo '#include <vector>'
      echo '#include <QString>'
      local lower
      for lower in "${below[@]}"; do echo "#include \"$lower\""; done
    } >"$src"
    below+=("$own")
  done
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

make_tree "$work/clean"
status=0
out=$("$work/clean/scripts/check-layers" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "a clean tree exits $status: $out"

# One include up from each layer into its upper neighbour.
for ((k = 0; k + 1 < ${#layers[@]}; ++k)); do
  own=${layers[k]} up=${layers[k + 1]}
  tree=$work/$own
  make_tree "$tree"
  if [ "$own" = engine ]; then file=src/engine.cpp; else file=src/$own/unit.cpp; fi
  if [ "$up" = engine ]; then include=engine.h; else include=$up/unit.h; fi
  echo "#include \"$include\"" >>"$tree/$file"
  line=$(wc -l <"$tree/$file")
  status=0
  out=$("$tree/scripts/check-layers" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$own including $include exits $status, not 1: $out"
  expected="$file:$line: includes \"$include\", a header of $up above $own"
  grep -qxF "$expected" <<<"$out" || fail "$own including $include is not named as: $expected; got: $out"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "check-layers: a clean tree passes, every upward include is named"
