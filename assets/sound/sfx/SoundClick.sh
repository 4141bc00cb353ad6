# SoundClick: a button press. A short wooden tick: a bright knock with a tiny noise
# transient, about 70 ms.
mallet a.wav "$(hz 84)" 0.07
noise b.wav 0.012 white highpass 2500 fade l 0 0.012 0.012
mix "$1" a.wav@0*0.9 b.wav@0*0.25
