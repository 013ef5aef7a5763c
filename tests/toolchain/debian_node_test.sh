#!/usr/bin/env bash
# The page's toolchain on the Node that Debian ships, whatever node this
# machine has: Debian's nodejs and the libraries it loads, unpacked from their
# packages, build the page, run its unit tests, lint and format-check it.
# Debian's Node reads parts of itself from /usr/share/nodejs, so the commands
# run in a mount namespace (bubblewrap) where the unpacked copy is there.
# Exits 77 (skipped) only when the packages cannot be downloaded at all.
# Usage: debian_node_test.sh FRONTEND_DIR
set -euo pipefail
frontend="$(cd "$1" && pwd)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/debs" "$tmp/root"

# The newest nodejs the archive offers (a locally installed Node from
# elsewhere is not in it), then what that package loads, at the versions it names.
download() { (cd "$tmp/debs" && apt-get download "$@" >"$tmp/download.log" 2>&1); }
version="$(apt-cache madison nodejs 2>/dev/null | awk -F' [|] ' 'NR == 1 {print $2}')"
if [[ -z "$version" ]] || ! download "nodejs=$version"; then
  echo "SKIP: Debian's nodejs package cannot be downloaded" >&2
  cat "$tmp/download.log" >&2 2>/dev/null || true
  exit 77
fi
relations() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//'; }
libnode="$(relations "$tmp"/debs/nodejs_*.deb | sed -n 's/^\(libnode[0-9]*\) (= \(.*\))$/\1=\2/p')"
[[ -n "$libnode" ]] || { echo "FAIL: nodejs $version names no libnode" >&2; exit 1; }
download "$libnode" || { cat "$tmp/download.log" >&2; exit 1; }
mapfile -t parts < <(relations "$tmp"/debs/libnode*.deb | sed -n 's/^\(node-[a-z0-9-]*\).*/\1/p')
((${#parts[@]} == 0)) || download "${parts[@]}" || { cat "$tmp/download.log" >&2; exit 1; }
for deb in "$tmp"/debs/*.deb; do dpkg-deb -x "$deb" "$tmp/root"; done

mkdir -p "$tmp/bin"
ln -s "$tmp/root/usr/bin/node" "$tmp/bin/node"
# Everything of /usr/share as it is, and the unpacked /usr/share/nodejs.
binds=(--dev-bind / / --tmpfs /usr/share)
for entry in /usr/share/*; do binds+=(--ro-bind "$entry" "$entry"); done
[[ ! -d "$tmp/root/usr/share/nodejs" ]] || binds+=(--ro-bind "$tmp/root/usr/share/nodejs" /usr/share/nodejs)
debian_node() {
  (cd "$frontend" && env PATH="$tmp/bin:$PATH" LD_LIBRARY_PATH="$tmp/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
    bwrap "${binds[@]}" -- "$@")
}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
step() {
  local name="$1"
  shift
  echo "== $name"
  debian_node node "$@" >"$tmp/out.log" 2>&1 || { cat "$tmp/out.log" >&2; fail "$name"; return; }
  # A tool that only warns about the Node it runs on is not working there yet.
  if grep -i 'node\.js.*\(version\|requires\)\|EBADENGINE\|ERR_REQUIRE_ESM' "$tmp/out.log" >&2; then fail "$name warned about Node"; fi
}

got="$(debian_node node --version)" || fail "Debian's node does not start"
echo "Debian's node: $got (package $version)"
[[ "$got" == "v${version%%[+~-]*}" ]] || fail "node --version says '$got', package is $version"

# Every installed package accepts this Node, as npm ci checks.
step "engines" -e '
  const semver = require("semver");
  const lock = require("./node_modules/.package-lock.json");
  const refused = Object.entries(lock.packages)
    .filter(([, p]) => p.engines?.node && !semver.satisfies(process.version, p.engines.node))
    .map(([name, p]) => `${name}@${p.version} wants node ${p.engines.node}`);
  if (refused.length) { console.error(refused.join("\n")); process.exit(1); }'
step "tsc" node_modules/typescript/bin/tsc --noEmit -p .
step "vite build" node_modules/vite/bin/vite.js build --outDir "$tmp/dist" --emptyOutDir --logLevel warn
[[ -f "$tmp/dist/index.html" ]] || fail "vite build wrote no index.html"
step "vitest" node_modules/vitest/vitest.mjs run
step "eslint" node_modules/eslint/bin/eslint.js --max-warnings 0 .
step "prettier" node_modules/prettier/bin/prettier.cjs --check --log-level warn .

if ((failures)); then echo "$failures failed" >&2; exit 1; fi
echo "the page builds, tests and lints on Debian's node $got"
