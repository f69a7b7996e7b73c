#!/usr/bin/env bash
# The installed game is in the desktop's menu and software centre: its entry, its icon at every size and its metainfo
# are where a desktop looks, and pass the desktop's own validators (offline: the screenshots are not fetched).
# usage: desktop.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
share=$prefix/share

entries=("$share"/applications/*.desktop)
metainfo=("$share"/metainfo/*.metainfo.xml)
((${#entries[@]} == 1 && ${#metainfo[@]} == 1))
desktop-file-validate "${entries[0]}"
appstreamcli validate --no-net "${metainfo[0]}"
appstreamcli validate-tree --no-net "$prefix"

id=$(basename "${entries[0]}" .desktop)
grep -qx "Icon=$id" "${entries[0]}"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}"
# The entry names the installed program, which opens with or without its folder on the PATH.
[[ $(sed -n 's/^Exec=//p' "${entries[0]}") == "$prefix/bin/brindlemoor" && -x $prefix/bin/brindlemoor ]]
rsvg-convert "$share/icons/hicolor/scalable/apps/$id.svg" >/dev/null
# Each PNG is RGBA and as large as its folder says.
for size in 16 32 48 64 128 256; do
    python3 - "$share/icons/hicolor/${size}x$size/apps/$id.png" "$size" <<'CHECK'
import struct, sys
head = open(sys.argv[1], "rb").read(26)
width, height, depth, kind = struct.unpack(">IIBB", head[16:26])
if head[:8] != b"\x89PNG\r\n\x1a\n" or (width, height, depth, kind) != (int(sys.argv[2]),) * 2 + (8, 6):
    sys.exit(f"{sys.argv[1]}: {width}x{height}, depth {depth}, colour type {kind}")
CHECK
done
echo "The desktop entry, icons and metainfo of $id are whole."
