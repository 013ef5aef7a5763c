#!/usr/bin/env bash
# What `cmake --install` and `cpack -G DEB` hand a user: the program alone in
# bin, a valid launcher, the icon at every size, valid AppStream metainfo, all
# named by the application id, the man page, the copyright and changelog; the
# .deb holds the same files with its control fields filled and lintian finds
# nothing wrong; the packaged program, unpacked into a throw-away root,
# answers --version and --help, and its window carries the id as its class.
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
  appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log"; fail "appstreamcli rejects the metainfo"; }
  grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
  # The feed's banner and installation id are declared exactly when the build has the feed.
  rating="$(sed -n 's/.*<content_attribute id="\([a-z-]*\)">\([a-z]*\)<.*/\1=\2/p' "$metainfo" | sort | tr '\n' ' ')"
  if grep -q '"feedEnabled": true' "$build/publisher-info.json"; then
    [[ "$rating" == "money-advertising=intense social-info=moderate " ]] || fail "content rating with the feed: '$rating'"
  else
    [[ -z "$rating" ]] || fail "content rating without the feed: '$rating'"
  fi
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lists no release $version"
  grep -q '<p xml:lang="he">' "$metainfo" || fail "metainfo has no Hebrew description"
else
  fail "no metainfo at share/metainfo/$id.metainfo.xml"
fi

# The man page, the copyright and the changelog, where Debian keeps them.
man="$prefix/share/man/man1/tamrivo.1.gz"
if [[ -f "$man" ]]; then
  man --warnings -l "$man" 2>"$tmp/man.err" >"$tmp/man.txt" || fail "man cannot show tamrivo.1"
  [[ ! -s "$tmp/man.err" ]] || { cat "$tmp/man.err" >&2; fail "man warns about tamrivo.1"; }
  grep -q '^NAME' "$tmp/man.txt" && grep -q -- '--version' "$tmp/man.txt" || fail "the man page lacks NAME or --version"
  grep -q "Tamrivo $version" "$tmp/man.txt" || fail "the man page is not of version $version"
else
  fail "no man page at share/man/man1/tamrivo.1.gz"
fi
[[ -f "$prefix/share/doc/tamrivo/copyright" ]] || fail "no share/doc/tamrivo/copyright"
zcat "$prefix/share/doc/tamrivo/changelog.gz" 2>/dev/null | head -1 | grep -q "^tamrivo ($version)" || fail "the changelog's first entry is not tamrivo ($version)"

# The .deb, built into a folder of its own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$tmp/deb/tamrivo_${version}_$(dpkg --print-architecture).deb"
if [[ -f "$deb" ]]; then
  [[ "$(dpkg-deb -f "$deb" Package)" == tamrivo ]] || fail "package name: $(dpkg-deb -f "$deb" Package)"
  [[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version: $(dpkg-deb -f "$deb" Version)"
  depends="$(dpkg-deb -f "$deb" Depends)"
  [[ "$depends" == *libwebkit2gtk-4.1-0* ]] || fail "Depends lacks libwebkit2gtk: '$depends'"
  [[ "$depends" == *"libcurl4 (>= 7.85"* ]] || fail "Depends lacks the libcurl the feed needs: '$depends'"
  for want in bubblewrap xdg-dbus-proxy; do
    [[ ", $depends," == *", $want,"* ]] || fail "Depends lacks $want (WebKit's sandbox): '$depends'"
  done
  twice="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d | tr '\n' ' ')"
  [[ -z "$twice" ]] || fail "Depends lists $twice more than once: '$depends'"
  [[ "$(dpkg-deb -f "$deb" Homepage)" == "$(field "$build/CMakeCache.txt" 'TAMRIVO_HOMEPAGE:STRING')" ]] ||
    fail "Homepage is not the build's TAMRIVO_HOMEPAGE: $(dpkg-deb -f "$deb" Homepage)"
  [[ "$(dpkg-deb -f "$deb" Maintainer)" == "$(field "$build/CMakeCache.txt" 'TAMRIVO_MAINTAINER:STRING')" ]] ||
    fail "Maintainer is not the build's TAMRIVO_MAINTAINER: $(dpkg-deb -f "$deb" Maintainer)"
  # Its notes count too: they are where lintian says a hardening flag is
  # missing (no fortified functions, no immediate binding).
  lintian --fail-on error,warning,info --info "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log" >&2; fail "lintian: $(grep -c '^[EWI]:' "$tmp/lintian.log") errors, warnings and notes"; }
  for f in Maintainer Section Description; do
    [[ -n "$(dpkg-deb -f "$deb" "$f")" ]] || fail "control field $f is empty"
  done
  # Every file of the install tree, and no other, under /usr.
  (cd "$prefix" && find . -type f ! -name icon-theme.cache | sed 's|^\./|./usr/|' | sort) >"$tmp/tree.txt"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$tmp/deb.txt"
  diff -u "$tmp/tree.txt" "$tmp/deb.txt" || fail "the .deb's files differ from the install tree"
  dpkg-deb -x "$deb" "$tmp/unpacked"
  # The same files, byte for byte, so the checks above hold for the package;
  # only the program differs, stripped.
  while read -r f; do
    [[ "$f" == ./usr/bin/tamrivo ]] || cmp -s "$prefix/${f#./usr/}" "$tmp/unpacked/$f" || fail "the .deb's $f differs from the install tree's"
  done <"$tmp/deb.txt"
  program="$tmp/unpacked/usr/bin/tamrivo"
  file -b "$program" | grep -q ', stripped' || fail "the packaged program is not stripped"
  # It answers without a display and writes nothing.
  got="$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/nohome" "$program" --version 2>&1)" || fail "tamrivo --version exits $?"
  [[ "$got" == "tamrivo $version" ]] || fail "tamrivo --version says '$got'"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp/nohome" "$program" --help >"$tmp/help.txt" 2>&1 || fail "tamrivo --help exits $?"
  grep -q -- '--version' "$tmp/help.txt" || fail "tamrivo --help does not list --version"
  [[ ! -e "$tmp/nohome" ]] || fail "--version or --help wrote into the home folder"
  # The packaged program's window names itself by the id (X11 WM_CLASS), so
  # the desktop ties it to the launcher. Its own home and session, under Xvfb,
  # with the package's share folder first, as if it were installed.
  wm_class() {
    local home="$tmp/home"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
      XDG_DATA_DIRS="$tmp/unpacked/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
      xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
        "$1" >"$2" 2>&1 & pid=$!
        for ((i = 0; i < 600; i++)); do
          win="$(xdotool search --onlyvisible --name "^Tamrivo$" 2>/dev/null | head -1 || true)"
          [[ -n "$win" ]] && break
          sleep 0.1
        done
        [[ -n "$win" ]] && xprop -id "$win" WM_CLASS
        kill -TERM "$pid"; wait "$pid"' _ "$program" "$tmp/tamrivo.log"
  }
  got="$(wm_class || true)"
  [[ "$got" == "WM_CLASS(STRING) = \"$id\", \"$id\"" ]] || { cat "$tmp/tamrivo.log" >&2; fail "packaged window's class: '$got'"; }
  # Installed, it starts at login unless turned off: its first start wrote the
  # autostart entry, which runs it hidden in the tray.
  entry="$tmp/home/config/autostart/tamrivo.desktop"
  [[ -f "$entry" ]] || fail "the installed program wrote no autostart entry"
  grep -qx "Exec=\"$program\" --hidden" "$entry" || fail "autostart entry: $(cat "$entry" 2>/dev/null)"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the autostart entry"
else
  fail "no $(basename "$deb"); cpack made: $(ls "$tmp/deb")"
fi

if ((failures)); then echo "$failures failed" >&2; exit 1; fi
echo "install tree and .deb ok"
