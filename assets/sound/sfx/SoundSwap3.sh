# SoundSwap3: two floors trade places. A short airy swish: noise through a band-pass that
# sweeps from 900 to 3200 Hz, softly in and out (one of three variants).
noise a.wav 0.19 pink sinc 200-9000 fade q 0.04 0.19 0.09
# the sweep: two halves through band-passes that move, cross-faded
sox a.wav b1.wav bandpass 900 1.2q
sox a.wav b2.wav bandpass 3200 1.2q
sox b1.wav c1.wav fade t 0 0.19 0.19
sox b2.wav c2.wav fade t 0.19
mix "$1" c1.wav@0*1 c2.wav@0*1
