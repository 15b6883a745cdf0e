#!/usr/bin/env bash
# The game as installed: installs the build into a temporary prefix and moves
# the prefix elsewhere (the programs must find their data from where they
# are), checks every installed piece and the desktop entry and metainfo,
# plays one computer war with the installed arena, and starts the installed
# game in a real X server. Only the X server part is skipped (status 77) on a
# machine without Xvfb.
#   installed_game.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
game=
xserver=
cleanup() {
  local status=$?
  for pid in $game $xserver; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/installed" > "$work/install.log" ||
  fail "cmake --install: $(cat "$work/install.log")"
mv "$work/installed" "$work/prefix"
prefix=$work/prefix
id=org.tarkhal.Tarkhal

for file in bin/tarkhal bin/tarkhal-arena share/tarkhal/Vorl44INI.dat share/tarkhal/Map1.bmp \
  share/tarkhal/splash.bmp share/tarkhal/icon256.png share/tarkhal/help/index.html share/tarkhal/help/it/index.html \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/tarkhal.6.gz share/man/man6/tarkhal-arena.6.gz share/doc/tarkhal/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no icon of $size pixels"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not $size pixels"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
for page in tarkhal tarkhal-arena; do
  gzip -dc "$prefix/share/man/man6/$page.6.gz" | grep -q "^\.TH .* 6 " || fail "manual page $page"
done

# One war between two computer players, its world read from share/tarkhal.
"$prefix/bin/tarkhal-arena" --armies smart,average --wars 1 --max-turns 200 > "$work/arena.txt" ||
  fail "the installed arena: $(cat "$work/arena.txt")"
grep -q "^seed 1: won by" "$work/arena.txt" || fail "the installed arena won no war: $(cat "$work/arena.txt")"

command -v Xvfb > /dev/null || { echo "Xvfb is missing: the window is not tried"; exit 77; }

# A home of its own, with the language chosen so that the game goes straight
# to its window.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/Tarkhal"
printf '[settings]\nlanguage=0\n' > "$XDG_CONFIG_HOME/Tarkhal/Tarkhal.conf"

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

"$prefix/bin/tarkhal" > "$work/game.log" 2>&1 &
game=$!
# The main window: the game's window wider than the splash.
mainWindow() {
  xwininfo -root -tree | awk '/\("tarkhal" "Tarkhal"\) +[0-9]+x/ {
    match($0, /\) +[0-9]+x/); width = substr($0, RSTART, RLENGTH); gsub(/[^0-9]/, "", width)
    if (width + 0 >= 640) print $1 }'
}
for _ in $(seq 150); do
  kill -0 "$game" 2>/dev/null || fail "the installed game ended: $(cat "$work/game.log")"
  [ -n "$(mainWindow)" ] && break
  sleep 0.1
done
window=$(mainWindow)
[ -n "$window" ] || fail "the installed game showed no main window"
sleep 3
kill -0 "$game" 2>/dev/null || fail "the installed game ended: $(cat "$work/game.log")"
# What the game says when it cannot find its data beside it or installed.
xwininfo -root -tree | grep -q '"File error"' && fail "the installed game found no data"
xprop -id "$window" _NET_WM_ICON | grep -q '=' || fail "the main window has no icon"
import -window root "$work/screen.png"
colours=$(identify -format '%k' "$work/screen.png")
[ "$colours" -gt 200 ] || fail "the screen shows $colours colours: the game drew nothing"
echo "the installed game runs: its screen shows $colours colours"
