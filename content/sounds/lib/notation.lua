-- Turns written patterns into the notes of a Sound.

local notation = {}

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local SOFT = 0.55

-- "A4" is 69; "F#5" and "Bb3" are as usual.
function notation.pitch(name)
  local letter, accidental, octave = name:match "^([A-G])([#b]?)(%d)$"
  if not letter then error(("%q is not a note"):format(name)) end
  return 12 * (octave + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]
end

-- Reads a pattern in which each word takes `step` beats: "." rests, "-" holds, "|" is only for the eye, and any other
-- word strikes, softly when it ends in "?". A word is a note's name, or what `pitchesOf(word, beat)` makes of it.
function notation.read(pattern, step, pitchesOf)
  local notes, sounding, place = {}, {}, 0
  for word in pattern:gmatch "[^%s|]+" do
    if word == "-" then
      for _, note in ipairs(sounding) do note[3] = note[3] + step end
    elseif word == "." then
      sounding = {}
    else
      local name, soft = word:match "^(.-)(%??)$"
      local beat = place * step
      sounding = each(pitchesOf and pitchesOf(name, beat) or { notation.pitch(name) }, function(pitch)
        return { beat, pitch, step, soft == "?" and SOFT or 1 }
      end)
      table.move(sounding, 1, #sounding, #notes + 1, notes)
    end
    place = place + 1
  end
  return notes
end

-- The same notes so many beats later and, if given, so many semitones higher.
function notation.moved(notes, beats, semitones)
  return each(notes, function(note) return { note[1] + beats, note[2] + (semitones or 0), note[3], note[4] } end)
end

-- One note.
function notation.single(name, beat, beats)
  return { { beat, notation.pitch(name), beats, 1 } }
end

return notation
