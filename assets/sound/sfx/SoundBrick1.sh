# SoundBrick1: a wall cover is struck and holds. A solid knock on brick: a low thud with a
# gritty clack on top.
sox -n -r "$R" -c 1 a.wav synth 0.12 sine 190:110 fade l 0.001 0.12 0.12
noise b.wav 0.06 white bandpass 1400 0.8q fade l 0.001 0.06 0.06
mallet c.wav 620 0.08
mix "$1" a.wav@0*0.9 b.wav@0*0.5 c.wav@0*0.35
