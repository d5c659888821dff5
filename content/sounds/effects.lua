-- The sound effects. A beat is a second here, and what has a pitch is in the music's key.

local instruments = require "sounds.lib.instruments"
local notation = require "sounds.lib.notation"

local read, moved, single = notation.read, notation.moved, notation.single

local EGG_SECONDS = 1.2

local drop = {
  attack = 0.002, release = 0.04, scoop = -5, scoopSeconds = 0.025,
  { decay = 0.025 },
  { ratio = 2, level = 0.15, decay = 0.012 },
}

local pop = {
  attack = 0.001, release = 0.08, scoop = 14,
  filter = { from = 3500, to = 500 },
  { decay = 0.05 },
  { wave = "Noise", level = 0.6, decay = 0.03 },
}

local function whoosh(from, to, attack)
  return {
    attack = attack, release = 0.1,
    filter = { kind = "BandPass", from = from, to = to, resonance = 2.5 },
    { wave = "Noise" },
  }
end

local function growl(slide, from, to)
  return {
    attack = 0.14, release = 0.55, scoop = -7, scoopSeconds = 0.35, slide = slide,
    vibrato = { rate = 7, depth = 0.3 },
    tremolo = { rate = 29, depth = 0.55 },
    filter = { from = from, to = to, resonance = 2.2 },
    { wave = "Saw" },
    { wave = "Saw", ratio = 1.012, level = 0.7 },
    { wave = "Noise", level = 0.7 },
  }
end

local toot = with(instruments.flute, { attack = 0.02, release = 0.08, scoop = 2 })

local raspberry = {
  attack = 0.012, release = 0.06, scoop = 4, scoopSeconds = 0.1, slide = -4,
  vibrato = { rate = 17, depth = 0.9 },
  tremolo = { rate = 31, depth = 0.6 },
  filter = { from = 900, to = 420, resonance = 3 },
  { wave = "Saw" },
  { wave = "Noise", level = 0.25 },
}

local rubble = {
  attack = 0.001, release = 0.08,
  filter = { kind = "BandPass", from = 1800, to = 600, resonance = 1.2 },
  { wave = "Noise", decay = 0.035 },
}

return {
  click = Sound {
    id = "ui click", peak = 0.24,
    { instrument = drop, notes = single("G5", 0, 0.04) },
  },

  upgrade = Sound {
    id = "up click", peak = 0.26,
    { instrument = with(instruments.marimba, { release = 0.12 }), notes = read("G5? C6", 0.05) },
    { instrument = drop, volume = 0.5, notes = single("C5", 0, 0.03) },
  },

  popup = Sound {
    id = "game_popup", peak = 0.26, mostCopies = 1,
    { instrument = with(drop, { scoop = -9, scoopSeconds = 0.08, { decay = 0.07 } }), notes = read("C5 G5 -", 0.07) },
    { instrument = whoosh(600, 2400, 0.06), volume = 0.7, notes = single("C4", 0, 0.08) },
  },

  reward = Sound {
    id = "get reward", peak = 0.3,
    { instrument = instruments.bell, echo = 0.25, echoBeats = 0.13, notes = read("G5? C6 E6 G6 - -", 0.06) },
    { instrument = instruments.marimba, volume = 0.5, notes = read("C5 . . E5", 0.06) },
  },

  ticket = Sound {
    id = "coin fx 1", peak = 0.16,
    { instrument = with(instruments.bell, { release = 0.16 }), notes = read("E6? A6 -", 0.055) },
  },

  restroom = Sound {
    id = "FartFX", peak = 0.26, mostCopies = 1,
    { instrument = raspberry, notes = read("G2 - - - - . . C3?", 0.06) },
  },

  levelUp = Sound {
    id = "LevelUp", peak = 0.4, mostCopies = 1,
    {
      instrument = instruments.steelDrum, echo = 0.22, echoBeats = 0.18,
      notes = read("G4 C5 E5 G5 . E5 C6 - - -", 0.09),
    },
    { instrument = instruments.marimba, volume = 0.6, notes = read("E4 G4 C5 E5 . C5 G5 - - -", 0.09) },
    { instrument = pop, volume = 0.8, pan = -0.4, notes = read(". . . . . . C3 . . . G3? . . E3?", 0.09) },
    { instrument = instruments.bell, volume = 0.25, pan = 0.4, notes = moved(read("E7 C7 G6 C7? E7?", 0.07), 0.75) },
  },

  roar = Sound {
    id = "Mosasaurus", peak = 0.42, mostCopies = 1,
    { instrument = growl(-7, 1500, 350), echo = 0.22, echoBeats = 0.16, notes = single("C3", 0, 0.9) },
    { instrument = growl(-5, 600, 200), volume = 0.6, notes = single("G2", 0.03, 0.9) },
  },

  -- The egg rattles ever faster while it spins up, and then bursts.
  egg = Sound {
    id = "final egg 2", peak = 0.38, mostCopies = 1,
    {
      instrument = instruments.woodBlock, volume = 0.8,
      notes = read("C5 . . . D5 . . . E5 . . G5 . . A5 . C6 . D6 E6", EGG_SECONDS / 21),
    },
    { instrument = whoosh(400, 3000, EGG_SECONDS), volume = 0.9, notes = single("C4", 0, EGG_SECONDS - 0.1) },
    { instrument = pop, notes = single("G3", EGG_SECONDS, 0.06) },
    {
      instrument = instruments.bell, echo = 0.3, echoBeats = 0.15,
      notes = moved(read(". C6 E6 G6 A6? C7 - -", 0.05), EGG_SECONDS),
    },
    { instrument = instruments.steelDrum, volume = 0.6, notes = moved(read("C5 G5 - - - - - -", 0.05), EGG_SECONDS) },
  },

  rockBreak = Sound {
    id = "rock break", peak = 0.36, mostCopies = 1,
    { instrument = pop, notes = single("G2", 0, 0.14) },
    { instrument = rubble, volume = 1.6, notes = read("C4 D4 . E4? . F4? . . G4?", 0.045) },
    { instrument = instruments.woodBlock, volume = 0.35, notes = read(". . A4 . E4 . G4? . . C4?", 0.045) },
  },

  look = Sound {
    id = "look", peak = 0.2, mostCopies = 1,
    { instrument = toot, notes = read("A5 E5 -", 0.09) },
  },
}
