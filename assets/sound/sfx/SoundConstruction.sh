# SoundConstruction: a scaffold floor is finished. Three quick hammer taps (wood and a bit
# of metal), the last one ringing.
parts=()
i=0
for d in 0 0.14 0.28; do
  mallet "m$i.wav" "$(hz $((76 + i)))" 0.12
  ping "r$i.wav" "$(awk -v i=$i 'BEGIN { printf "%d", 2350 + i * 90 }')" 0.10
  noise "k$i.wav" 0.02 white bandpass 1800 1q fade l 0 0.02 0.02
  parts+=("m$i.wav@$d*0.7" "r$i.wav@$d*0.18" "k$i.wav@$d*0.4"); i=$((i + 1))
done
bell last.wav "$(hz 91)" 0.7
parts+=("last.wav@0.28*0.45")
mix "$1" "${parts[@]}"
