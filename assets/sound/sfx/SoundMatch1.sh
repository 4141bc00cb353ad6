# SoundMatch1: a small run of floors is cleared. Two bell notes rising, D6 and G6.
bell a.wav "$(hz 86)" 0.9
bell b.wav "$(hz 91)" 1.1
mix "$1" a.wav@0*0.8 b.wav@0.08*0.8
