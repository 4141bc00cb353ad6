# Helpers shared by the effect recipes. tools/build_sounds.sh sources this file, then the
# recipe with its output file as $1, in a scratch folder of its own (temporary files go
# there). Everything here is mono at $R Hz; the build levels the result, converts it to
# stereo and fades its ends.
R=${SFX_RATE:-44100}
N=0

# Every sox run of a recipe repeats itself exactly (-R seeds the noise generator the same
# way each time), so the baked effects are the same on every build.
sox() { command sox -R "$@"; }

# newtmp: sets TMPF to a fresh scratch file name (not in a subshell, so the count sticks).
newtmp() { N=$((N + 1)); TMPF="t$N.wav"; }

# hz NOTE: the frequency of a MIDI note number (69 = A4 = 440 Hz).
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }

# ping OUT FREQ LEN [WAVE]: a struck tone, 2 ms attack, exponential decay reaching -100 dB
# at LEN seconds.
ping() { sox -n -r "$R" -c 1 "$1" synth "$3" "${4:-sine}" "$2" fade l 0.002 "$3" "$3"; }

# partials OUT FREQ LEN RATIO:AMP:DECAY...: a sum of decaying sine partials at FREQ*RATIO,
# each with its amplitude and its own decay (a fraction of LEN).
partials() {
  local out=$1 f=$2 len=$3 p args=() k=0
  shift 3
  for p in "$@"; do
    IFS=: read -r ratio amp dec <<<"$p"
    newtmp; local t=$TMPF
    ping "$t" "$(awk -v f="$f" -v r="$ratio" 'BEGIN { printf "%.3f", f * r }')" \
      "$(awk -v l="$len" -v d="$dec" 'BEGIN { printf "%.4f", l * d }')"
    args+=(-v "$(awk -v a="$amp" 'BEGIN { print a / 2 }')" "$t"); k=$((k + 1))
  done
  if [ $k -eq 1 ]; then sox "${args[@]}" "$out"; else sox -m "${args[@]}" "$out"; fi
}

# bell OUT FREQ LEN: a small glockenspiel-like bell.
bell() { partials "$1" "$2" "$3" 1:1:1 2.76:0.35:0.45 5.40:0.14:0.25 8.93:0.05:0.12; }

# mallet OUT FREQ LEN: a soft marimba-like note (wooden bar: fundamental and a fourth
# partial that dies fast).
mallet() { partials "$1" "$2" "$3" 1:1:1 3.93:0.22:0.18 9.8:0.04:0.05; }

# noise OUT LEN COLOUR EFFECT...: a noise burst (white, pink or brown) shaped by effects.
# Brown noise wanders far from zero: every burst is high-passed at 40 Hz first, so that no
# layer carries an offset or rumble below what a speaker can play.
noise() { local out=$1 len=$2 col=$3; shift 3; sox -n -r "$R" -c 1 "$out" synth "$len" "${col}noise" vol 0.5 highpass 40 "$@"; }

# mix OUT FILE@DELAY*VOL ...: mixes the files, each delayed by DELAY seconds and scaled
# (by VOL / 2, to leave headroom: the build levels the result anyway).
mix() {
  local out=$1 item f rest d v args=() k=0
  shift
  for item in "$@"; do
    f=${item%%@*}; rest=${item#*@}; d=${rest%%\**}; v=${rest#*\*}
    newtmp; local t=$TMPF
    if [ "$d" = 0 ]; then cp "$f" "$t"; else sox "$f" "$t" pad "$d"; fi
    args+=(-v "$(awk -v v="$v" 'BEGIN { print v / 2 }')" "$t"); k=$((k + 1))
  done
  if [ $k -eq 1 ]; then sox "${args[@]}" "$out"; else sox -m "${args[@]}" "$out"; fi
}
