# SoundBomb: a floor blown up by a bomb. A round storybook "boom": a falling thump, a burst of
# low rumble that rolls on for half a second, and a little crackle; squeezed, so that it has
# the body of the loudest sound of the game without a spike above the rest.
sox -n -r "$R" -c 1 a.wav synth 0.45 sine 110:45 fade l 0.003 0.45 0.4
noise b.wav 0.9 brown lowpass 1200 fade h 0.005 0.9 0.5
noise c.wav 0.3 white bandpass 2500 1q fade l 0.002 0.3 0.3
sox b.wav b2.wav reverb 40 60 60
mix t.wav a.wav@0*0.8 b2.wav@0*1.2 c.wav@0.01*0.25
sox t.wav "$1" compand 0.002,0.3 6:-60,-60,-36,-18,0,-6 -3 -60 0.002
