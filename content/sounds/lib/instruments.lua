-- The instruments that the music and the effects share. Each item is an oscillator.

local instruments = {}

-- A bar's overtones lie two octaves and three octaves and a third up, and die first.
instruments.marimba = {
  attack = 0.002, release = 0.22,
  { decay = 0.24 },
  { ratio = 4, level = 0.3, decay = 0.05 },
  { ratio = 10, level = 0.06, decay = 0.015 },
}

-- A strong octave and twelfth; the slightly false doubles beat against them and give the pan its shimmer.
instruments.steelDrum = {
  attack = 0.006, release = 0.25, scoop = 0.25,
  { decay = 0.45 },
  { ratio = 2, level = 0.5, decay = 0.3 },
  { ratio = 2.008, level = 0.22, decay = 0.4 },
  { ratio = 3, level = 0.24, decay = 0.17 },
  { ratio = 4.02, level = 0.1, decay = 0.1 },
  { ratio = 5.43, level = 0.05, decay = 0.04 },
}

instruments.flute = {
  attack = 0.06, release = 0.16, scoop = -0.5, scoopSeconds = 0.09,
  vibrato = { rate = 5, depth = 0.1 },
  filter = { from = 3000 },
  { decay = 2.5 },
  { ratio = 2, level = 0.16, decay = 2 },
  { ratio = 3, level = 0.07, decay = 1 },
  { wave = "Noise", level = 0.07, decay = 0.25 },
}

instruments.ukulele = {
  attack = 0.004, release = 0.07,
  filter = { from = 2600, to = 900 },
  { wave = "Triangle", decay = 0.2 },
  { wave = "Saw", ratio = 1.002, level = 0.4, decay = 0.11 },
}

-- With enough overtones to be heard from a small loudspeaker.
instruments.bass = {
  attack = 0.008, release = 0.06,
  { decay = 0.5 },
  { ratio = 2, level = 0.5, decay = 0.25 },
  { ratio = 3, level = 0.22, decay = 0.13 },
  { ratio = 4, level = 0.08, decay = 0.07 },
}

instruments.bell = {
  attack = 0.002, release = 0.25,
  { decay = 0.16 },
  { ratio = 2, level = 0.2, decay = 0.09 },
  { ratio = 3.01, level = 0.08, decay = 0.04 },
}

instruments.kick = { attack = 0.002, release = 0.1, scoop = 16, scoopSeconds = 0.06, { decay = 0.07 } }

instruments.conga = {
  attack = 0.001, release = 0.1, scoop = 3, scoopSeconds = 0.03,
  filter = { from = 2500 },
  { decay = 0.065 },
  { ratio = 1.6, level = 0.3, decay = 0.03 },
  { wave = "Noise", level = 0.4, decay = 0.006 },
}

instruments.woodBlock = {
  attack = 0.001, release = 0.04,
  { decay = 0.018 },
  { ratio = 2.7, level = 0.2, decay = 0.007 },
}

instruments.shaker = {
  attack = 0.012, release = 0.03,
  filter = { kind = "BandPass", from = 6500, resonance = 1.6 },
  { wave = "Noise", decay = 0.028 },
}

return instruments
