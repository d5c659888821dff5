-- The park's tune: a calypso in C for steel drum, marimba and flute, in five sections of eight bars.

local instruments = require "sounds.lib.instruments"
local notation = require "sounds.lib.notation"

local BEATS_PER_BAR, BARS_PER_SECTION = 4, 8
local EIGHTH, SIXTEENTH = 0.5, 0.25
local OCTAVE = 12

-- The bass's root and fifth, and the chord from its lowest note up.
local CHORDS = {
  C = { root = "C3", fifth = "G2", "G3", "C4", "E4", "G4" },
  Dm = { root = "D3", fifth = "A2", "A3", "D4", "F4", "A4" },
  Em = { root = "E2", fifth = "B2", "G3", "B3", "E4", "G4" },
  F = { root = "F2", fifth = "C3", "A3", "C4", "F4", "A4" },
  G = { root = "G2", fifth = "D3", "G3", "B3", "D4", "G4" },
  Am = { root = "A2", fifth = "E2", "A3", "C4", "E4", "A4" },
}

local THEME = "E5 - - G5 - - E5 C5? | A5 - - A5 - G5? F5 - | D5 - - G5 - - F5 D5? |"

local call = {
  chords = { "C", "F", "G", "C", "Am", "F", "Dm", "G" },
  tune = THEME .. [[ E5 - G5 E5 - C5 . . |
    E5 - - A5 - - G5 E5? | F5 - A5 C6 - A5? F5 - | D5 - F5 A5 - G5? F5 E5? | D5 - - - . G4? B4 D5 ]],
}

local answer = {
  chords = { "C", "F", "G", "Am", "F", "G", "C", "C" },
  tune = THEME .. [[ E5 - G5 A5 - C6 . . |
    C6 - - A5 - - F5 A5? | B5 - - G5 - D5? E5 F5 | E5 - - G5 - - D5 - | C5 - - - . . . . ]],
  -- A third or a sixth below the tune.
  harmony = [[
    C5 - - E5 - - C5 G4? | F5 - - F5 - E5? C5 - | B4 - - D5 - - D5 B4? | C5 - E5 E5 - A5 . . |
    A5 - - F5 - - C5 F5? | G5 - - D5 - B4? C5 D5 | C5 - - E5 - - B4 - | E4 - . G4 A4 G4 E4 C4 ]],
}

local bridge = {
  chords = { "F", "G", "Em", "Am", "Dm", "G", "F", "G" },
  tune = [[
    . A5 A5? A5 - C6 - A5? | B5 - - G5 - - . . | . G5 G5? G5 - B5 - G5? | A5 - - E5 - - . . |
    . F5 F5? F5 - A5 - F5? | G5 - - B5 - - D6 - | C6 - A5 F5 - A5? C6 - | D6 - B5 G5 - F5? E5 D5 ]],
  -- Fills the gaps that the tune leaves.
  reply = [[
    . . . . . . . . | . . . . . D5? E5 D5 | B4 - - - . . . . | . . . . . C5? D5 C5 |
    A4 - - - . . . . | B4 - - D5 - - G5 - | A5 - - - F5 - - - | G5 - - - . . . . ]],
}

local lagoon = {
  chords = { "Am", "Em", "F", "C", "Dm", "Am", "F", "G" },
  tune = [[
    E5 - - - - - D5 C5 | B4 - - - G4 - - . | A4 - - C5 - - F5 - | E5 - - - - - . . |
    F5 - - - - - E5 D5 | E5 - - - C5 - - . | A4 - - C5 - - F5 - | G5 - - - - . . . ]],
  pickup = (". "):rep(61) .. "G4? B4 D5",
}

local FORM = { call, answer, bridge, answer, lagoon }

local function sectionStart(number) return (number - 1) * BARS_PER_SECTION * BEATS_PER_BAR end

local function chordAt(section, beat) return CHORDS[section.chords[beat // BEATS_PER_BAR + 1]] end

-- A part is made of players: functions that give the notes for one section.
local function line(name, semitones)
  return function(section) return notation.moved(notation.read(section[name], EIGHTH), 0, semitones) end
end

-- Repeats a bar, with `fill` as the section's last. Its words are those of the bar's chord: "root", "fifth", a note's
-- number, or "all".
local function accompany(bar, step, fill)
  local pattern = (bar .. " "):rep(BARS_PER_SECTION - 1) .. (fill or bar)
  return function(section)
    return notation.read(pattern, step, function(word, beat)
      local chord = chordAt(section, beat)
      return each(word == "all" and chord or { chord[tonumber(word) or word] or word }, notation.pitch)
    end)
  end
end

-- The notes of a player, or of silence where it is false, for each section of the form.
local function arrange(players)
  local notes = {}
  for number, section in ipairs(FORM) do
    local played = players[number] and notation.moved(players[number](section), sectionStart(number)) or {}
    table.move(played, 1, #played, #notes + 1, notes)
  end
  return notes
end

local tune = line "tune"
local ripple = accompany("1 2? 3 4? 3 2? 4 3?", EIGHTH)
local sparkle = accompany(". 3? . 4 . . 2? 3?", EIGHTH)
local strum = accompany(". . all . . . all all? . . all . . . all .", SIXTEENTH)
local walk = accompany("root - . root? fifth - root .", EIGHTH, "root - . fifth root . fifth root?")
local sway = accompany("root - - - - . fifth? -", EIGHTH)
local stomp = accompany("A1 . . A1? A1 . . .", EIGHTH)
local heartbeat = accompany("A1? . . . . . . .", EIGHTH)
local congas = accompany(". . D4? . . . G3 G3?", EIGHTH, ". D4? D4 . D4 G3? G3 G3")
local clave = accompany("G6 . . G6? . . G6 .", EIGHTH)
local shake = accompany("C4? . D4 E4? C4? . D4 E4? C4? . D4 E4? C4? F4? D4 E4?", SIXTEENTH)
local brush = accompany(". D4? . E4? . D4? . E4?", EIGHTH)

return Sound {
  id = "bg music", category = "Music",
  tempo = 116, loopBeats = sectionStart(#FORM + 1), peak = 0.4,
  {
    instrument = instruments.steelDrum, volume = 0.8, pan = 0.1, echo = 0.2, echoBeats = 0.75,
    notes = arrange { tune, tune, line "reply", tune, line "pickup" },
  },
  {
    instrument = instruments.marimba, volume = 1, pan = -0.15, echo = 0.2, echoBeats = 0.75,
    notes = arrange { false, false, tune, false, false },
  },
  {
    instrument = instruments.marimba, volume = 0.5, pan = -0.45, echo = 0.15, echoBeats = 0.75,
    notes = arrange { false, sparkle, line("tune", -OCTAVE), line "harmony", ripple },
  },
  {
    instrument = instruments.flute, volume = 0.5, pan = 0.2, echo = 0.25, echoBeats = 1,
    notes = arrange { false, false, false, false, tune },
  },
  {
    instrument = instruments.ukulele, volume = 0.22, pan = 0.45,
    notes = arrange { strum, strum, strum, strum, false },
  },
  { instrument = instruments.bass, volume = 0.65, notes = arrange { walk, walk, walk, walk, sway } },
  { instrument = instruments.kick, volume = 0.6, notes = arrange { stomp, stomp, stomp, stomp, heartbeat } },
  {
    instrument = instruments.conga, volume = 0.45, pan = -0.5,
    notes = arrange { congas, congas, congas, congas, congas },
  },
  {
    instrument = instruments.woodBlock, volume = 0.2, pan = 0.6,
    notes = arrange { false, clave, clave, clave, false },
  },
  { instrument = instruments.shaker, volume = 0.6, pan = -0.3, notes = arrange { brush, shake, shake, shake, brush } },
}
