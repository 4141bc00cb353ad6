# SoundBrick2: a wall cover breaks. The knock of SoundBrick1, then the crumble: a spray of
# small grit bursts falling away.
sox -n -r "$R" -c 1 a.wav synth 0.14 sine 170:90 fade l 0.001 0.14 0.14
noise b.wav 0.08 white bandpass 1200 0.7q fade l 0.001 0.08 0.08
parts=(a.wav@0*0.9 b.wav@0*0.6)
i=0
for d in 0.03 0.07 0.10 0.15 0.19 0.24 0.30 0.37; do
  f=$(awk -v i=$i 'BEGIN { printf "%d", 2600 - i * 220 }')
  noise "g$i.wav" 0.05 white bandpass "$f" 1.5q fade l 0.001 0.05 0.05
  v=$(awk -v i=$i 'BEGIN { printf "%.2f", 0.55 - i * 0.05 }')
  parts+=("g$i.wav@$d*$v"); i=$((i + 1))
done
mix "$1" "${parts[@]}"
