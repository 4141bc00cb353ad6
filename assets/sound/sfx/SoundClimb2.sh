# SoundClimb2: a new floor slides in at the foot of a tower and lifts it. A soft two-note
# marimba "bu-dup" rising a fifth-ish in G major (one of three, picked at random so the
# constant arrivals do not nag), over a short low push of air.
mallet a.wav "$(hz 69)" 0.35
mallet b.wav "$(hz 76)" 0.45
noise c.wav 0.16 brown lowpass 500 fade q 0.03 0.16 0.12
mix "$1" c.wav@0*0.35 a.wav@0.01*0.8 b.wav@0.075*0.9
