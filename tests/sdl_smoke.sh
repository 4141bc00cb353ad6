#!/usr/bin/env bash
# The real window under a virtual X server: the game starts, runs its ticks, quits with 0 and
# leaves a screenshot that is a drawn picture; a replay gives the same log as headless; and with
# no display at all it says so in one line and exits with 1.
#   tests/sdl_smoke.sh path/to/tobo-towers
set -u
bin=${1:?usage: sdl_smoke.sh path/to/tobo-towers}
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A desktop session has a runtime folder; without one the Wayland probe prints a line of its own.
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# In a window SDL loads X11, input and sound libraries at run time and unloads them at quit, so
# their one-time allocations reach the leak checker with no name to suppress them by. The same
# game code is leak-checked by tt_tests (headless, in-process and through this binary).
window() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        xvfb-run -a -s "-screen 0 1280x960x24" "$bin" --data-dir "$tmp/data-$1" "${@:2}"
}

# 1. 48 ticks in a window, then a screenshot of the stage.
window 1 --ticks 48 --screenshot "$tmp/shot.png" 2>"$tmp/err1"
code=$?
[ "$code" -eq 0 ] || { fail "windowed run exited with $code"; cat "$tmp/err1"; }
if [ ! -s "$tmp/shot.png" ]; then
    fail "no screenshot written"
else
    python3 - "$tmp/shot.png" <<'PY' || fail "the screenshot is blank"
# Decodes the PNG with the standard library only and counts the colours it shows.
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, head = 8, b"", None
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR": head = struct.unpack(">IIBBBBB", body)
    if kind == b"IDAT": idat += body
    pos += 12 + n
w, h, depth, ctype, _, _, interlace = head
assert depth == 8 and ctype in (2, 6) and interlace == 0, "unexpected PNG layout %r" % (head,)
bpp = 3 if ctype == 2 else 4
raw, stride = zlib.decompress(idat), w * bpp
prev, colours = bytearray(stride), set()
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
    if y % 4 == 0:
        for x in range(0, w, 4): colours.add(bytes(line[x * bpp:x * bpp + 3]))
print("screenshot %dx%d, %d colours" % (w, h, len(colours)))
sys.exit(0 if (w, h) == (960, 720) and len(colours) >= 16 else 1)
PY
fi

# 2. Exactly the ticks asked for, in a window too: an event of tick N is past the end.
printf '# smoke\n0 move 480 360\n2 blur\n3 focus\n' >"$tmp/edges.txt"
for n in 0 3; do
    window "t$n" --ticks "$n" --replay "$tmp/edges.txt" --record "$tmp/rec$n.txt" 2>"$tmp/err-t$n" ||
        fail "--ticks $n exited with $?"
    got=$(grep -v '^#' "$tmp/rec$n.txt" | tr '\n' ',')
    want=$([ "$n" -eq 0 ] && echo "" || echo "0 move 480 360,2 blur,")
    [ "$got" = "$want" ] || fail "--ticks $n delivered \"$got\", expected \"$want\""
done

# 3. The same replay with the same seed: the same log lines in a window as headless.
printf '6 move 480 455\n8 press 480 455\n10 release 480 455\n20 blur\n24 focus\n30 press 300 200\n33 release 310 205\n' \
    >"$tmp/clicks.txt"
args=(--ticks 60 --seed 77 --verbose --replay "$tmp/clicks.txt")
window w "${args[@]}" 2>"$tmp/err-w" || fail "windowed replay exited with $?"
"$bin" --headless --data-dir "$tmp/data-h" "${args[@]}" 2>"$tmp/err-h" || fail "headless replay exited with $?"
grep -E '^(Debug|Error)' "$tmp/err-w" >"$tmp/log-w"
grep -E '^(Debug|Error)' "$tmp/err-h" >"$tmp/log-h"
cmp -s "$tmp/log-w" "$tmp/log-h" || { fail "windowed and headless replays logged differently"; diff "$tmp/log-h" "$tmp/log-w" | head -20; }

# 4. No display at all: one line that says so, exit code 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --ticks 5 --data-dir "$tmp/data-nd" >"$tmp/out-nd" 2>"$tmp/err-nd"
code=$?
[ "$code" -eq 1 ] || fail "with no display the exit code was $code, not 1"
lines=$(grep -c . "$tmp/err-nd")
if [ "$lines" -ne 1 ] || ! grep -qi 'display' "$tmp/err-nd"; then
    fail "with no display stderr should be one line about the display; it was:"
    head -20 "$tmp/err-nd"
fi

# 5. F11 on an X server with no window manager (a kiosk): the window covers the whole screen,
# and F11 again puts it back exactly as it was.
if command -v xdotool >/dev/null 2>&1; then
    cat >"$tmp/f11.sh" <<'SH'
# On a loaded machine the sanitized game may take many seconds to open its window: wait for it
# up to 30 s, and let it run long enough to be measured after that.
"$1" --data-dir "$2" --world 1 --ticks 1200 2>/dev/null &
game=$!
for _ in $(seq 300); do win=$(xdotool search --pid "$game" 2>/dev/null | head -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; exit 1; }
size() { sleep 1; xdotool getwindowgeometry "$win" | awk '/Position/ {p=$2} /Geometry/ {print p, $2}'; }
before=$(size)
xdotool key --window "$win" F11; full=$(size)
xdotool key --window "$win" F11; after=$(size)
kill "$game" 2>/dev/null
echo "$before|$full|$after"
SH
    got=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        xvfb-run -a -s "-screen 0 1280x960x24" bash "$tmp/f11.sh" "$bin" "$tmp/data-f11")
    IFS='|' read -r before full after <<<"$got"
    [ "${full#* }" = "1280x960" ] || fail "F11 with no window manager gave a ${full#* } window, not the 1280x960 screen ($got)"
    [ -n "$before" ] && [ "$after" = "$before" ] || fail "F11 twice did not put the window back ($got)"
fi

[ "$failures" -eq 0 ] && echo "sdl smoke: all good"
exit $((failures > 0))
