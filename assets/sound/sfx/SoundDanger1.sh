# SoundDanger1: a tower is about to overflow. A two-tone warning, high then low (E5, B4),
# round and hollow rather than shrill. The game repeats it back to back until the danger
# passes, so it lasts exactly one second and both tones have died away before the end: it
# loops without a seam.
sox -n -r "$R" -c 1 a.wav synth 0.16 triangle "$(hz 76)" lowpass 2200 lowpass 2200 fade h 0.004 0.16 0.12
sox -n -r "$R" -c 1 b.wav synth 0.22 triangle "$(hz 71)" lowpass 1800 lowpass 1800 fade h 0.004 0.22 0.18
bell c.wav "$(hz 88)" 0.12
mix m.wav a.wav@0*0.6 c.wav@0*0.15 b.wav@0.2*0.6
sox -n -r "$R" -c 1 quiet.wav trim 0 1
sox m.wav quiet.wav long.wav
sox long.wav "$1" trim 0 "${R}s"
