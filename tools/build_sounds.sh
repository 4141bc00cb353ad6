#!/usr/bin/env bash
# Bakes the game's music and sound effects from their sources.
#
#   tools/build_sounds.sh <source dir> <output dir> [asset name ...]
#
# <source dir> holds music/<Name>.abc (scores) and sfx/<Name>.sh (sox recipes) or
# sfx/<Name>.abc (short jingles). Every asset lands as <output dir>/music/<Name>.ogg or
# <output dir>/sfx/<Name>.ogg: Ogg Vorbis, 44100 Hz, stereo, encoded by oggenc from a 16-bit
# render that never leaves the scratch folder (the game streams the music and decodes the
# effects whole). Without names every asset is considered; an asset is rebuilt only when its
# file is missing or older than its source, this script or the shared recipe helpers. A WAV
# left in the output folder by an older build is removed: only what the game ships stays there.
#
# Music: abc2midi turns a score into MIDI, fluidsynth renders it with the General MIDI
# soundfont. A looping piece is rendered twice in a row and exactly one loop length is kept
# from the start of the second pass, so its opening already carries the reverb tail of its
# own ending and the loop point is seamless. The three world layers are levelled together
# (one gain for all three) and must come out with the same sample count.
#
# Levels: music is levelled on its loudest three seconds, effects on their loudest tenth of
# a second, both measured after a rough loudness weighting (low cut, presence lift), with
# peaks kept at -1 dBFS or below (an effect too spiky to reach its level that way stays a
# little quieter rather than being squashed).
#
# The output depends only on the sources, the tools and the soundfont: the same inputs give
# the same files byte for byte. TT_SOUNDFONT picks another soundfont; TT_SOUND_KEEP=1 keeps
# the scratch folder (MIDI, dry renders) for a look.
set -euo pipefail

usage() { echo "usage: $0 <source dir> <output dir> [asset name ...]" >&2; exit 2; }
die() { echo "build_sounds: error: $*" >&2; exit 1; }
[ $# -ge 2 ] || usage

SRC=$(cd "$1" && pwd) || die "no source dir $1"
mkdir -p "$2"
OUT=$(cd "$2" && pwd)
shift 2
SELF="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"

SOUNDFONT=${TT_SOUNDFONT:-/usr/share/sounds/sf3/MuseScore_General.sf3}
RATE=44100
for tool in abc2midi mftext fluidsynth sox oggenc; do
  command -v "$tool" >/dev/null || die "$tool is missing (packages: abcmidi fluidsynth sox vorbis-tools)"
done
[ -r "$SOUNDFONT" ] || die "soundfont $SOUNDFONT is missing (package: musescore-general-soundfont-small)"

# ---- the game's assets -------------------------------------------------------------------
# Music: name, how it plays, length in seconds for pieces played once, level offset in dB,
#   loop  - looping piece, rendered twice, one loop kept
#   layer - one of the three world layers, looped like 'loop' and levelled as a group
#   once  - film music, trimmed to its film's length with a short fade at the very end
# Room: how much of the shared room reverb is mixed under the dry render.
MUSIC=(
# name         mode  length level room
  "GameplayMain  layer -     0     0.35"
  "Overture      once  41.0  1     0.55"
  "MainTheme     loop  -     -1    0.5"
  "Cutscene02    once  23.0  0     0.55"
  "Cutscene03    once  50.0  0     0.5"
  "Pause         loop  -     -3    0.6"
  "GameplayTobo  layer -     0     0.4"
  "GameplayCloud layer -     0     0.7"
)
SFX=(
  SoundClick SoundClimb1 SoundClimb2 SoundClimb3 SoundMatch1 SoundMatch2 SoundMatch3
  SoundSelect SoundSelectStage SoundKorvel SoundDanger1 SoundBrick1 SoundBrick2 SoundBomb
  SoundReturn SoundSwap1 SoundSwap2 SoundSwap3 SoundToggle SoundConstruction SoundVictory
  SoundDefeat SoundVictoryStars
)
LAYERS=(GameplayMain GameplayTobo GameplayCloud)
SFX_LOOP=SoundDanger1   # repeated back to back by the game while a tower is in danger
# Effect levels in dB against SFX_TARGET, in the order a player should feel them: the bomb
# above the match chimes, the chimes above a swap, a swap above the clicks of the interface.
# The floors arriving all the time sit low, the jingles and world events between.
SFX_LEVELS=(
  "SoundBomb 3"
  "SoundMatch1 -1" "SoundMatch2 -1" "SoundMatch3 -1"
  "SoundBrick1 -1.5" "SoundBrick2 -1" "SoundConstruction -2"
  "SoundSwap1 -2.5" "SoundSwap2 -2.5" "SoundSwap3 -2.5"
  "SoundDanger1 -3" "SoundClimb1 -3.5" "SoundClimb2 -3.5" "SoundClimb3 -3.5"
  "SoundClick -3.5" "SoundToggle -4" "SoundReturn -3.5" "SoundSelectStage -4.5"
  "SoundSelect -8"   # several floors are picked at once: even as a stack it stays under a swap
  "SoundKorvel 2.5"  # the studio's mark opens the game, the film music follows it
)

SFX_ROOM=0.4      # room under the scored jingles
MUSIC_TARGET=-15   # dB, weighted RMS of the loudest 3 s
SFX_TARGET=-14     # dB, weighted RMS of the loudest 0.1 s
PEAK_MAX=-1.5      # dBFS before encoding: the encoded file's peaks stay under -1 dBFS
# Vorbis quality (oggenc -q): music about 100 kbit/s (the pieces are soft synthesised
# instruments in a room, clean at that rate), effects finer for their attacks.
OGG_MUSIC=2.7
OGG_SFX=5
# Film music is heard right after the studio's mark and under the films' pictures: its quiet
# openings are lifted and its loudest bars held back a little, a slow compander (attack, release
# in seconds; input:output levels in dB) before it is levelled.
FILM_COMPAND=(compand 0.4,2.5 6:-70,-66,-40,-29,-25,-19,-12,-10,0,-2 0 -60)
WEIGHT=(highpass 50 treble 4 1.5k)

# fluidsynth renders dry: its reverb and chorus are modulated and would make the two passes
# of a loop differ. The room comes from sox's reverb, which is time-invariant, on everything
# above the bass.
FLUID_OPTS=(-ni -q -r "$RATE" -O float -T wav
  -o synth.sample-rate=$RATE -o synth.chorus.active=0 -o synth.reverb.active=0)
ROOM=(highpass 180 reverb -w 55 45 90 100 18)
WAV_OPTS=(-r "$RATE" -b 16 -c 2 -e signed-integer -t wav)

TMP=$(mktemp -d "${TMPDIR:-/tmp}/tt-sound.XXXXXX")
if [ -n "${TT_SOUND_KEEP:-}" ]; then echo "build_sounds: keeping work files in $TMP" >&2
else trap 'rm -rf "$TMP"' EXIT; fi

# ---- helpers -----------------------------------------------------------------------------

# Every name given must be an asset of the game, and every source present must belong to one.
known() { local n=$1 e; for e in "${MUSIC[@]}"; do [ "${e%% *}" = "$n" ] && return 0; done
  for e in "${SFX[@]}"; do [ "$e" = "$n" ] && return 0; done; return 1; }
for f in "$SRC"/music/* "$SRC"/sfx/*; do
  [ -e "$f" ] || continue
  b=$(basename "$f"); n=${b%.*}
  case "$b" in lib.sh|README*) continue ;; esac
  known "$n" || die "source $f belongs to no asset of the game"
done

music_src() { local f="$SRC/music/$1.abc"; [ -f "$f" ] || die "missing score $f"; echo "$f"; }
sfx_src() {
  local n=$1 sh="$SRC/sfx/$1.sh" abc="$SRC/sfx/$1.abc"
  [ -f "$sh" ] && [ -f "$abc" ] && die "$n has two sources ($sh and $abc)"
  [ -f "$sh" ] && { echo "$sh"; return; }
  [ -f "$abc" ] && { echo "$abc"; return; }
  die "missing effect source $sh (or $abc)"
}

# stale OUTPUT SOURCE... : true when OUTPUT is missing or older than a source or this script.
stale() {
  local out=$1 s; shift
  [ -f "$out" ] || return 0
  for s in "$@" "$SELF"; do [ "$s" -nt "$out" ] && return 0; done
  return 1
}

# abc2midi with its warnings (bar lengths, voices out of step) treated as errors.
abc_to_midi() {
  local abc=$1 mid=$2 log
  log=$(abc2midi "$abc" -o "$mid" 2>&1) || die "abc2midi failed on $abc: $log"
  if grep -qiE 'warning|error' <<<"$log"; then
    die "abc2midi complains about $abc:"$'\n'"$(grep -iE 'warning|error' <<<"$log")"
  fi
  [ -s "$mid" ] || die "abc2midi wrote no MIDI for $abc"
}

# The same score with its body (everything after the K: line) written twice.
double_score() {
  awk 'body { rest = rest $0 "\n"; print; next }
       { print } /^K:/ { body = 1 }
       END { printf "%s", rest }' "$1" >"$2"
}

# Loop length of a single-pass MIDI in samples: the last note-off rounded up to a whole bar.
loop_samples() {
  mftext "$1" | awk -v rate="$RATE" '
    /^Header/ { for (i = 1; i <= NF; i++) if ($i ~ /^division=/) { split($i, d, "="); div = d[2] } }
    /Tempo, microseconds-per-MIDI-quarter-note=/ { split($0, t, "="); tempo[t[3]] = 1; us = t[3] + 0 }
    /Time signature=/ { match($0, /[0-9]+\/[0-9]+/); split(substr($0, RSTART, RLENGTH), sig, "/"); num = sig[1]; den = sig[2] }
    /Note off|Note on.*vol=0/ { sub(/^Time=/, "", $1); if ($1 + 0 > last) last = $1 + 0 }
    END {
      n = 0; for (k in tempo) n++
      if (n != 1 || !div || !num || !last) { print "bad"; exit }
      bar = div * 4 * num / den
      bars = int((last + bar - 1) / bar)
      ticks = bars * bar
      s = ticks * us * rate / (div * 1000000)
      printf "%d %d\n", int(s + 0.5), bars
    }'
}

samples_of() { sox --i -V1 -s "$1"; }

# loudness FILE SECONDS: the weighted level in dB of the loudest stretch of FILE that long
# (the whole file when it is shorter). The weighted signal is squared, averaged over its
# channels and brought down to 441 values a second; awk slides the window over those.
LOUD_N=0
loudness() {
  local w="$TMP/loud$((LOUD_N += 1))" n
  n=$(awk -v s="$2" 'BEGIN { printf "%d", s * 441 + 0.5 }')
  sox -V1 "$1" -e floating-point -b 32 "$w.weighted.wav" "${WEIGHT[@]}"
  sox -V1 -T "$w.weighted.wav" "$w.weighted.wav" -e floating-point -b 32 "$w.squared.wav"
  sox -V1 "$w.squared.wav" -t f32 - remix - rate 441 | od -An -v -f -w4 | awk -v n="$n" '
    { v[NR] = $1; sum += $1; all += $1; if (NR > n) sum -= v[NR - n]; if (NR >= n && sum > max) max = sum }
    END { if (NR < n && NR > 0) max = all * n / NR
          if (max <= 0) print "-inf"; else printf "%.2f\n", 10 * log(max / n) / log(10) }'
  rm -f "$w".*
}

# peak FILE: its peak in dBFS.
peak() { sox -V1 "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'; }

# gain_for FILE WINDOW TARGET OFFSET: the gain that brings FILE to TARGET + OFFSET, lowered so
# that the peak stays at PEAK_MAX at most.
gain_for() {
  local l p
  l=$(loudness "$1" "$2"); p=$(peak "$1")
  awk -v l="$l" -v p="$p" -v t="$3" -v o="$4" -v m="$PEAK_MAX" 'BEGIN {
    if (l == "" || l == "-inf") { print "silent"; exit }
    g = t + o - l; if (p + g > m) g = m - p; printf "%.3f\n", g }'
}

# finish IN GAIN OUT QUALITY: level, render to 16-bit in the scratch folder and encode to the
# game's format, written atomically. The stream's serial number is fixed, so that the same
# render always gives the same file.
FIN_N=0
finish() {
  local in=$1 g=$2 out=$3 q=$4 pcm tmp
  [ "$g" != silent ] || die "$in is silent"
  pcm="$TMP/finish$((FIN_N += 1)).wav"
  tmp="$(dirname "$out")/.$(basename "$out").tmp"
  sox -R -V1 "$in" "${WAV_OPTS[@]}" "$pcm" gain "$g"
  oggenc -Q -q "$q" -s 1 -o "$tmp" "$pcm" || die "oggenc failed on $in"
  [ "$(samples_of "$tmp")" = "$(samples_of "$pcm")" ] || die "$out: the encoded file lost samples"
  rm -f "$pcm"
  mv -f "$tmp" "$out"
  rm -f "${out%.ogg}.wav"
}

render_midi() { fluidsynth "${FLUID_OPTS[@]}" -F "$2" "$SOUNDFONT" "$1" >/dev/null 2>&1 </dev/null \
  || die "fluidsynth failed on $1"; [ -s "$2" ] || die "fluidsynth rendered nothing for $1"; }

# add_room IN ROOM OUT: IN with ROOM times the reverberated copy mixed in.
add_room() {
  sox -V1 "$1" "$1.wet.wav" "${ROOM[@]}"
  sox -V1 -m -v 1 "$1" -v "$2" "$1.wet.wav" "$3"
}

# render_music NAME MODE LENGTH ROOM -> $TMP/NAME.raw.wav (float, unlevelled); prints its
# length in samples.
render_music() {
  local name=$1 mode=$2 len=$3 room=$4 abc work info s bars have d
  abc=$(music_src "$name"); work="$TMP/$name"; mkdir -p "$work"
  abc_to_midi "$abc" "$work/one.mid"
  if [ "$mode" = once ]; then
    render_midi "$work/one.mid" "$work/dry.wav"
    sox -V1 "$work/dry.wav" "$work/padded.wav" pad 0 3
    add_room "$work/padded.wav" "$room" "$work/render.wav"
    s=$(awk -v l="$len" -v r="$RATE" 'BEGIN { printf "%d", l * r }')
    sox -V1 "$work/render.wav" "$work/fit.wav" pad 0 "$len" trim 0 "${s}s" "${FILM_COMPAND[@]}" fade h 0 "${s}s" 1.5
  else
    info=$(loop_samples "$work/one.mid") || die "cannot read the MIDI of $abc"
    [ "$info" != bad ] || die "$abc: cannot take a loop length from its MIDI: one tempo and whole bars are needed"
    read -r s bars <<<"$info"
    # fluidsynth starts MIDI events on 64-sample blocks and whole milliseconds: only a loop
    # of a multiple of 28224 samples (0.64 s) repeats sample for sample in the second pass
    [ $((s % 28224)) -eq 0 ] || die "$abc: its loop of $bars bars lasts $s samples, not a multiple of 28224 (0.64 s); choose tempo and bar count so that it is"
    double_score "$abc" "$work/two.abc"
    abc_to_midi "$work/two.abc" "$work/two.mid"
    render_midi "$work/two.mid" "$work/dry.wav"
    add_room "$work/dry.wav" "$room" "$work/render.wav"
    have=$(samples_of "$work/render.wav")
    [ "$have" -ge $((2 * s)) ] || die "$name: two passes rendered to $have samples, need $((2 * s))"
    sox -V1 "$work/render.wav" "$work/fit.wav" trim "${s}s" "${s}s"
    # the kept loop must end exactly as the first pass did, which runs on into its start
    sox -V1 "$work/render.wav" "$work/end1.wav" trim $((s - 4410))s 4410s
    sox -V1 "$work/render.wav" "$work/end2.wav" trim $((2 * s - 4410))s 4410s
    d=$(sox -V1 -m -v 1 "$work/end1.wav" -v -1 "$work/end2.wav" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
    awk -v d="$d" 'BEGIN { exit !(d == "-inf" || d < -80) }' \
      || die "$name: the loop is not seamless, its two passes end $d dB apart"
  fi
  have=$(samples_of "$work/fit.wav")
  [ "$have" -eq "$s" ] || die "$name: kept $have samples instead of $s"
  mv "$work/fit.wav" "$TMP/$name.raw.wav"
  echo "$s"
}

report() { printf '%-18s %9s samples %7.3f s  peak %6s dBFS  rms %6s dB\n' "$(basename "$1" .ogg)" \
  "$(samples_of "$1")" "$(awk -v s="$(samples_of "$1")" -v r=$RATE 'BEGIN { print s / r }')" \
  "$(peak "$1")" "$(sox -V1 "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"; }

build_music() {
  local name=$1 mode=$2 len=$3 off=$4 room=$5 out="$OUT/music/$1.ogg" g
  render_music "$name" "$mode" "$len" "$room" >/dev/null
  g=$(gain_for "$TMP/$name.raw.wav" 3 "$MUSIC_TARGET" "$off")
  finish "$TMP/$name.raw.wav" "$g" "$out" "$OGG_MUSIC"
  report "$out"
}

# The world layers: one gain, set by the main layer with the hero's layer on top (how a world
# mostly sounds), lowered if all three together would peak above PEAK_MAX.
build_layers() {
  local n s first="" g gsum off
  for n in "${LAYERS[@]}"; do
    s=$(render_music "$n" layer - "$(music_entry "$n" | awk '{ print $5 }')")
    [ -z "$first" ] && first=$s
    [ "$s" -eq "$first" ] || die "world layers differ in length: $n has $s samples, ${LAYERS[0]} has $first"
  done
  # mixed at half scale each so that the sums cannot clip; the gains are corrected for it
  sox -V1 -m -v 0.5 "$TMP/GameplayMain.raw.wav" -v 0.5 "$TMP/GameplayTobo.raw.wav" "$TMP/pair.wav"
  sox -V1 -m -v 0.5 "$TMP/GameplayMain.raw.wav" -v 0.5 "$TMP/GameplayTobo.raw.wav" \
    -v 0.5 "$TMP/GameplayCloud.raw.wav" "$TMP/all.wav"
  off=$(music_entry GameplayMain | awk '{ print $4 }')
  g=$(gain_for "$TMP/pair.wav" 3 "$MUSIC_TARGET" "$off")
  gsum=$(gain_for "$TMP/all.wav" 3 100 0)   # only the peak limit applies
  g=$(awk -v a="$g" -v b="$gsum" 'BEGIN { g = (a < b) ? a : b; printf "%.3f\n", g - 6.0206 }')
  for n in "${LAYERS[@]}"; do
    finish "$TMP/$n.raw.wav" "$g" "$OUT/music/$n.ogg" "$OGG_MUSIC"
    report "$OUT/music/$n.ogg"
  done
}

sfx_level() { local e; for e in "${SFX_LEVELS[@]}"; do [ "${e%% *}" = "$1" ] && { echo "${e#* }"; return; }; done; echo 0; }

music_entry() { local e; for e in "${MUSIC[@]}"; do [ "${e%% *}" = "$1" ] && { echo $e; return; }; done; }

# An effect recipe is a bash fragment sourced, after lib.sh of the sfx folder, with its output
# file as $1 and a scratch folder of its own as the working directory; it may write any sample
# format, the build levels and converts it. A scored effect is rendered like the music.
build_sfx() {
  local name=$1 src out="$OUT/sfx/$1.ogg" work="$TMP/sfx-$1" g tail=0.006 cut=-66d
  src=$(sfx_src "$name"); mkdir -p "$work"
  case "$src" in
    *.abc)
      abc_to_midi "$src" "$work/one.mid"
      render_midi "$work/one.mid" "$work/dry.wav"
      sox -V1 "$work/dry.wav" "$work/padded.wav" pad 0 0.8
      add_room "$work/padded.wav" "$SFX_ROOM" "$work/raw.wav"
      tail=0.3 cut=-50d ;;   # a scored jingle rings out: cut its tail sooner, fade it gently
    *.sh)
      ( cd "$work" && SFX_RATE=$RATE SFX_LIB="$SRC/sfx/lib.sh" bash -euo pipefail -c \
          '[ -f "$SFX_LIB" ] && . "$SFX_LIB"; . "$1" "$2"' recipe "$src" "$work/raw.wav" ) \
        || die "recipe $src failed"
      [ -s "$work/raw.wav" ] || die "recipe $src wrote nothing" ;;
  esac
  if [ "$name" = "$SFX_LOOP" ]; then
    # a loop: its recipe makes the end run into the start, so nothing is cut or faded
    sox -V1 "$work/raw.wav" -r "$RATE" -c 2 "$work/cut.wav"
  else
    # no offset (a gentle one-pole high-pass), trim the render's silent tail, then a few
    # milliseconds of fade at both ends
    # (measured on a copy at full scale, so that the cut does not depend on the render level)
    sox -V1 "$work/raw.wav" -r "$RATE" -c 2 "$work/full.wav" highpass -1 12 gain -n -1
    sox -V1 "$work/full.wav" "$work/trim.wav" reverse silence 1 0.002 "$cut" reverse
    sox -V1 "$work/trim.wav" "$work/cut.wav" fade h 0.003 -0 "$tail"
  fi
  g=$(gain_for "$work/cut.wav" 0.1 "$SFX_TARGET" "$(sfx_level "$name")")
  finish "$work/cut.wav" "$g" "$out" "$OGG_SFX"
  report "$out"
}

# ---- what to build -----------------------------------------------------------------------

want=("$@")
if [ ${#want[@]} -eq 0 ]; then
  for e in "${MUSIC[@]}"; do want+=("${e%% *}"); done
  want+=("${SFX[@]}")
fi
mkdir -p "$OUT/music" "$OUT/sfx"
lib=()
[ -f "$SRC/sfx/lib.sh" ] && lib=("$SRC/sfx/lib.sh")

layers_done=0
built=0
for n in "${want[@]}"; do
  known "$n" || die "$n is not an asset of the game"
  e=$(music_entry "$n" || true)
  if [ -n "$e" ]; then
    read -r _ mode len off room <<<"$e"
    if [ "$mode" = layer ]; then
      [ $layers_done -eq 1 ] && continue
      layers_done=1
      srcs=(); outs=()
      for l in "${LAYERS[@]}"; do srcs+=("$(music_src "$l")"); outs+=("$OUT/music/$l.ogg"); done
      need=0
      for o in "${outs[@]}"; do stale "$o" "${srcs[@]}" && need=1; done
      [ $need -eq 1 ] && { build_layers; built=$((built + 3)); }
    else
      src=$(music_src "$n")
      stale "$OUT/music/$n.ogg" "$src" && { build_music "$n" "$mode" "$len" "$off" "$room"; built=$((built + 1)); }
    fi
  else
    src=$(sfx_src "$n")
    stale "$OUT/sfx/$n.ogg" "$src" "${lib[@]}" && { build_sfx "$n"; built=$((built + 1)); }
  fi
done
echo "build_sounds: $built asset(s) rebuilt in $OUT"
