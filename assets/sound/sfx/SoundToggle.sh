# SoundToggle: a switch (the pause button, the options). A crisp two-part click, "tick-
# tock", the second lower.
mallet a.wav "$(hz 91)" 0.05
mallet b.wav "$(hz 84)" 0.06
noise c.wav 0.008 white highpass 3000 fade l 0 0.008 0.008
mix "$1" c.wav@0*0.2 a.wav@0*0.8 b.wav@0.045*0.8
