# SoundBomb: a floor blown up by a bomb. A round storybook "boom": a falling sub thump, a
# burst of low rumble that dies away, and a little crackle.
sox -n -r "$R" -c 1 a.wav synth 0.5 sine 95:38 fade l 0.003 0.5 0.5
noise b.wav 0.8 brown lowpass 900 fade l 0.005 0.8 0.8
noise c.wav 0.25 white bandpass 2500 1q fade l 0.002 0.25 0.25
sox b.wav b2.wav reverb 40 60 60
mix "$1" a.wav@0*0.9 b2.wav@0*0.7 c.wav@0.01*0.2
