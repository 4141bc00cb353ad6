# SoundVictoryStars: the roofs go and the constellation lights up. A twinkling cascade of
# small high bells on the G major pentatonic, scattered like stars, in a wide echo.
parts=()
i=0
for n in 91 98 95 103 100 105 98 107 110 103; do
  bell "s$i.wav" "$(hz $n)" 0.9
  d=$(awk -v i=$i 'BEGIN { printf "%.3f", i * 0.085 + (i % 3) * 0.02 }')
  v=$(awk -v i=$i 'BEGIN { printf "%.2f", 0.5 - i * 0.02 }')
  parts+=("s$i.wav@$d*$v"); i=$((i + 1))
done
mix dry.wav "${parts[@]}"
sox dry.wav "$1" pad 0 0.8 echos 0.8 0.8 120 0.35 230 0.2 reverb 50 50 80
