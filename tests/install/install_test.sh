#!/usr/bin/env bash
# What `cmake --install` and `cpack -G DEB` hand a user: the program alone in
# bin, a valid launcher, the icon at every size, valid AppStream metainfo, all
# named by the application id; the installed program's window carries that id
# as its class; the .deb holds the same files with its control fields filled.
# Usage: install_test.sh BUILD_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail
build="$1" id="$2" version="$3"
shift 3
sizes="$*"

tmp="$(mktemp -d)"
# Installing rewrites the build folder's install_manifest.txt; a user's own
# copy (from `make install`) is put back.
manifest="$build/install_manifest.txt"
[[ -f "$manifest" ]] && cp "$manifest" "$tmp/manifest.saved"
cleanup() {
  if [[ -f "$tmp/manifest.saved" ]]; then cp "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
field() { sed -n "s/^$2=//p" "$1" | head -1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }

# The program and nothing else: the developer tools stay in the build folder.
[[ -x "$prefix/bin/tamrivo" ]] || fail "bin/tamrivo missing or not executable"
[[ "$(ls "$prefix/bin")" == tamrivo ]] || fail "bin holds more than tamrivo: $(ls "$prefix/bin" | tr '\n' ' ')"

# The launcher.
desktop="$prefix/share/applications/$id.desktop"
if [[ -f "$desktop" ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  for want in "Name=Tamrivo" "Exec=tamrivo" "Icon=$id" "StartupWMClass=$id" "Categories=Office;Calendar;"; do
    grep -qx "$want" "$desktop" || fail "launcher lacks $want"
  done
  for key in GenericName Comment 'Comment\[he\]' Keywords 'Keywords\[he\]'; do
    [[ -n "$(field "$desktop" "$key")" ]] || fail "launcher has no $key"
  done
  field "$desktop" 'Comment\[he\]' | grep -qP '\p{Hebrew}' || fail "Comment[he] is not Hebrew"
else
  fail "no launcher at share/applications/$id.desktop"
fi

# The icon: a PNG of its own size in every size folder, and the SVG.
for size in $sizes; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [[ -f "$png" ]]; then
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
  else
    fail "no ${size}px icon"
  fi
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[[ -f "$svg" ]] && file -b "$svg" | grep -q SVG || fail "no scalable SVG icon"

# The metainfo: valid, and tied to the launcher and this version.
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [[ -f "$metainfo" ]]; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log"; fail "appstreamcli rejects the metainfo"; }
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lists no release $version"
  grep -q '<p xml:lang="he">' "$metainfo" || fail "metainfo has no Hebrew description"
else
  fail "no metainfo at share/metainfo/$id.metainfo.xml"
fi

# The installed program's window names itself by the id (X11 WM_CLASS), so the
# desktop ties it to the launcher. Its own home and session, under Xvfb.
wm_class() {
  local home="$tmp/home"
  mkdir -p "$home/run" && chmod 700 "$home/run"
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
      "$1" >"$2" 2>&1 & pid=$!
      for ((i = 0; i < 600; i++)); do
        win="$(xdotool search --onlyvisible --name "^Tamrivo$" 2>/dev/null | head -1 || true)"
        [[ -n "$win" ]] && break
        sleep 0.1
      done
      [[ -n "$win" ]] && xprop -id "$win" WM_CLASS
      kill -TERM "$pid"; wait "$pid"' _ "$prefix/bin/tamrivo" "$tmp/tamrivo.log"
}
got="$(wm_class || true)"
[[ "$got" == "WM_CLASS(STRING) = \"$id\", \"$id\"" ]] || { cat "$tmp/tamrivo.log" >&2; fail "installed window's class: '$got'"; }
# Installed, it starts at login unless turned off: its first start wrote the
# autostart entry, which runs it hidden in the tray.
entry="$tmp/home/config/autostart/tamrivo.desktop"
[[ -f "$entry" ]] || fail "the installed program wrote no autostart entry"
grep -qx "Exec=\"$prefix/bin/tamrivo\" --hidden" "$entry" || fail "autostart entry: $(cat "$entry")"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the autostart entry"

# The .deb, built into a folder of its own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$tmp/deb/tamrivo_${version}_$(dpkg --print-architecture).deb"
if [[ -f "$deb" ]]; then
  [[ "$(dpkg-deb -f "$deb" Package)" == tamrivo ]] || fail "package name: $(dpkg-deb -f "$deb" Package)"
  [[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version: $(dpkg-deb -f "$deb" Version)"
  depends="$(dpkg-deb -f "$deb" Depends)"
  [[ "$depends" == *libwebkit2gtk-4.1-0* ]] || fail "Depends lacks libwebkit2gtk: '$depends'"
  [[ "$depends" == *"libcurl4 (>= 7.85"* ]] || fail "Depends lacks the libcurl the feed needs: '$depends'"
  for f in Maintainer Section Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$f")" ]] || fail "control field $f is empty"
  done
  # Every file of the install tree, and no other, under /usr.
  (cd "$prefix" && find . -type f ! -name icon-theme.cache | sed 's|^\./|./usr/|' | sort) >"$tmp/tree.txt"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$tmp/deb.txt"
  diff -u "$tmp/tree.txt" "$tmp/deb.txt" || fail "the .deb's files differ from the install tree"
  dpkg-deb -x "$deb" "$tmp/unpacked"
  file -b "$tmp/unpacked/usr/bin/tamrivo" | grep -q ', stripped' || fail "the packaged program is not stripped"
else
  fail "no $(basename "$deb"); cpack made: $(ls "$tmp/deb")"
fi

if ((failures)); then echo "$failures failed" >&2; exit 1; fi
echo "install tree and .deb ok"
