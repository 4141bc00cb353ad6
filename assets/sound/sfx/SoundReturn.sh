# SoundReturn: back, cancel, exit. The confirm chime turned around and softened: two notes
# falling, D6 to G5.
mallet a.wav "$(hz 86)" 0.3
mallet b.wav "$(hz 79)" 0.45
mix "$1" a.wav@0*0.8 b.wav@0.08*0.9
