# SoundMatch2: a bigger combo. Three bell notes climbing D6 G6 B6 with a soft shimmer.
bell a.wav "$(hz 86)" 0.9
bell b.wav "$(hz 91)" 1.0
bell c.wav "$(hz 95)" 1.3
ping d.wav "$(hz 103)" 0.8
mix "$1" a.wav@0*0.7 b.wav@0.07*0.7 c.wav@0.14*0.8 d.wav@0.2*0.15
