# SoundMatch3: a huge combo. A quick five-note bell run up the G major arpeggio to D7 with
# a sparkling echo on the top note.
i=0
for n in 86 91 95 98 103; do
  bell "n$i.wav" "$(hz $n)" 1.2; i=$((i + 1))
done
sox n4.wav s1.wav pad 0 0.5 echos 0.8 0.7 90 0.4 160 0.25
mix "$1" n0.wav@0*0.6 n1.wav@0.06*0.6 n2.wav@0.12*0.65 n3.wav@0.18*0.7 s1.wav@0.24*0.6
