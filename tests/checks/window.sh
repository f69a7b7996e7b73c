#!/usr/bin/env bash
# The installed game opens a real window, takes a click on the terms panel, reaches the town, and saves on closing.
# usage: window.sh BUILD_DIR, under xvfb-run
set -euo pipefail
home=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$home"' EXIT

cmake --install "$1" --prefix "$home/opt" >/dev/null
cd /
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy LANG=C.UTF-8

if message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$home/opt/bin/brindlemoor" 2>&1); then exit 1; fi
grep -q "no display" <<<"$message"

"$home/opt/bin/brindlemoor" --size 944x432 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Brindlemoor)

# The town is in the write-ahead log once the first save has been made.
for _ in $(seq 90); do
    grep -qs '"IsAgreeTermsAndCondition":true' "$home"/data/brindlemoor/town.db* && break
    xdotool mousemove --window "$window" 535 336 click 1
    sleep 1
done

xdotool windowsize "$window" 640 480
sleep 1
kill -TERM "$game"
wait "$game"
game=
grep -q '"IsAgreeTermsAndCondition":true' "$home/data/brindlemoor/town.db"
