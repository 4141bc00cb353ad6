# SoundSelect: a floor is picked up for a swap. A quick soft rising "pip".
sox -n -r "$R" -c 1 a.wav synth 0.09 sine 1100:1650 fade q 0.003 0.09 0.07
mallet b.wav "$(hz 88)" 0.12
mix "$1" a.wav@0*0.5 b.wav@0*0.5
