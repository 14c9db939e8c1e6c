#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file under src/ or tests/ includes a header of a higher layer, naming each such
# file:line and its include.
#
#   scripts/check-layers.sh ROOT LAYER_FOLDER...
#
# ROOT holds src/ and tests/; the layer folders come lowest first, as src/CMakeLists.txt declares
# them ("platform platform/richedit richedit ..."). A file belongs to the longest layer folder its
# path starts with. A test folder tests/<library>/ stands as high as the top folder of that
# library; tests/support/ as high as the lowest library (every test program links it); any other
# test folder (tests/e2e/) above all layers. An include is resolved as the compiler would: a
# quoted name next to the including file first, then against src/ and tests/; names that resolve
# to neither but start with a layer folder count as that layer; anything else (Qt, the system) is
# not ours and is skipped.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 ROOT LAYER_FOLDER..." >&2
  exit 2
fi
root=$1
shift
cd "$root"

{ grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' \
    src tests || [ $? -eq 1 ]; } |
  awk -v layers="$*" '
    function exists(p,   line, r) {
      r = (getline line < p)
      if (r >= 0) close(p)
      return r >= 0
    }
    # Removes "." and ".." components.
    function normalize(p,   n, parts, out, k, i) {
      n = split(p, parts, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; continue }
        out[++k] = parts[i]
      }
      p = ""
      for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
      return p
    }
    function dirname(p) { sub(/\/[^\/]*$/, "", p); return p }
    function first(p) { sub(/\/.*$/, "", p); return p }
    # Rank of a path under src/, tests/ (0: not in any layer), and the name of its layer.
    function rank(p,   rest, best, i, f) {
      rankname = ""
      if (p ~ /^src\//) {
        rest = substr(p, 5)
        best = 0
        for (i = 1; i <= nlayers; i++)
          if (index(rest, layer[i] "/") == 1 && length(layer[i]) > length(layer[best])) best = i
        rankname = best ? layer[best] : ""
        return best
      }
      if (p ~ /^tests\/[^\/]+\//) {
        f = first(substr(p, 7))
        rankname = "tests/" f
        if (f == "support") return top[first(layer[1])]
        if (f in top) return top[f]
        return nlayers + 1
      }
      return 0
    }
    function resolve(file, name, quoted,   p) {
      if (quoted) {
        p = normalize(dirname(file) "/" name)
        if (exists(p)) return p
      }
      p = normalize("src/" name)
      if (exists(p)) return p
      p = normalize("tests/" name)
      if (exists(p)) return p
      if (first(name) in top) return normalize("src/" name)
      if (first(name) == "support") return normalize("tests/" name)
      return ""
    }
    BEGIN {
      nlayers = split(layers, layer, " ")
      layer[0] = ""
      for (i = 1; i <= nlayers; i++) top[first(layer[i])] = i
      bad = 0
    }
    {
      # grep -n: FILE:LINE:TEXT
      c1 = index($0, ":")
      file = substr($0, 1, c1 - 1)
      rest = substr($0, c1 + 1)
      c2 = index(rest, ":")
      lineno = substr(rest, 1, c2 - 1)
      text = substr(rest, c2 + 1)
      if (match(text, /"[^"]*"/)) { quoted = 1 }
      else if (match(text, /<[^>]*>/)) { quoted = 0 }
      else next
      spelled = substr(text, RSTART, RLENGTH)
      name = substr(spelled, 2, RLENGTH - 2)

      from = rank(file); fromname = rankname
      if (!from) next
      target = resolve(file, name, quoted)
      if (target == "") next
      to = rank(target); toname = rankname
      if (to > from) {
        printf "%s:%s: #include %s: %s may not include %s, a higher layer\n", \
               file, lineno, spelled, fromname, toname
        bad++
      }
    }
    END {
      if (bad) {
        printf "%d include(s) from a higher layer (layers, lowest first: %s)\n", bad, layers > "/dev/stderr"
        exit 1
      }
    }'
