# SoundSwap2: two floors trade places. A short airy swish: noise through a band-pass that
# sweeps from 2800 to 700 Hz, softly in and out (one of three variants).
noise a.wav 0.15 pink sinc 200-9000 fade q 0.04 0.15 0.09
# the sweep: two halves through band-passes that move, cross-faded
sox a.wav b1.wav bandpass 2800 1.2q
sox a.wav b2.wav bandpass 700 1.2q
sox b1.wav c1.wav fade t 0 0.15 0.15
sox b2.wav c2.wav fade t 0.15
mix "$1" c1.wav@0*1 c2.wav@0*1
