#!/usr/bin/env bash
# The installed game opens a real window, takes a click on the terms panel, reaches the town, and saves on closing.
# A damaged store is then told in a box of the desktop's own, and left as it is.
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

store=$home/data/brindlemoor/town.db
printf '%5000s' '' | tr ' ' '?' >"$store"
damaged=$(sha1sum <"$store")
"$home/opt/bin/brindlemoor" 2>"$home/error" &
game=$!
box=
for _ in $(seq 60); do
    for id in $(xwininfo -root -children | awk '/"Brindlemoor"/ {print $1}'); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG; then box=$id; fi
    done
    [[ -z $box ]] || break
    sleep 1
done
[[ -n $box ]] || { echo "the damaged store was not told in a box"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + 10)) $((Y + 10)) key Return
status=0
wait "$game" || status=$?
game=
((status == 1))
grep -q "town.db (file is not a database). It was left as it is." "$home/error"
[[ $(sha1sum <"$store") == "$damaged" ]]
