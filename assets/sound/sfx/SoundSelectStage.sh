# SoundSelectStage: a confirm (a world chosen, an overlay's OK). A warm two-note chime, G5
# then D6 over G4, like a small "ta-dah".
bell a.wav "$(hz 79)" 0.8
bell b.wav "$(hz 86)" 1.1
mallet c.wav "$(hz 67)" 0.6
mix "$1" c.wav@0*0.5 a.wav@0*0.6 b.wav@0.09*0.7
