-- The game's colours. A name that begins with "@" is a swatch, which each island gives its own colour
-- (data/textures/); only models can be painted with those.

local palette = {
  grass = "@grass", meadow = "@meadow", soil = "@soil", sand = "@sand",
  paving = "@paving", edging = "@edging", asphalt = "@asphalt",
  leaf = "@leaf", leafLight = "@leafLight", leafDark = "@leafDark", palm = "@palm", blossom = "@blossom",
  trunk = "@trunk", rock = "@rock", rockDark = "@rockDark", moss = "@cap", water = "@water", gem = "@gem",

  red = "ff5d5d", orange = "ff7a45", yellow = "ffd23f", green = "2ec27e", blue = "3fa7ff", purple = "b46bff",
  sky = "4fb8f0", teal = "25c2b0", lime = "a5dc3c", pink = "ff8fc0", navy = "3f5fd0", berry = "d23a62",

  white = "ffffff", cream = "fff1d6", bone = "fbf0d9", black = "23222e",
  wood = "b9814e", woodLight = "dcab72", woodDark = "80522f", thatch = "ecbb55", brick = "d9694a",
  stone = "cfcadb", steel = "aab3c8", iron = "4a4d68", glass = "bfe6ff", glow = "fff3a8", lava = "ff6a1f",

  ink = "2b2d5c", paper = "fff8ea", go = "4fd463", goDark = "1f8a3d", gold = "ffcf33", close = "ff4d5e",
}

palette.accents = { palette.red, palette.orange, palette.yellow, palette.green, palette.blue, palette.purple }

--- The two paints of each kind of roof. They look alike, but snow settles only on the second.
local function roof(bare, name) return { bare = bare, snowy = "@" .. name .. "Roof" } end
palette.roofs = {
  red = roof(palette.red, "red"), orange = roof(palette.orange, "orange"), thatch = roof(palette.thatch, "thatch"),
  teal = roof(palette.teal, "teal"), blue = roof("4a74e6", "blue"),
}

local function byChannel(make)
  local function channel(at) return math.max(0, math.min(255, math.floor(make(at) + 0.5))) end
  return ("%02x%02x%02x"):format(channel(1), channel(3), channel(5))
end

local function channelOf(color, at)
  return tonumber(color:sub(at, at + 1), 16)
end

--- A colour or swatch made darker (below 1) or brighter (above).
function palette.shade(color, factor)
  local swatch, before = color:match("^(@%w+)%*?(.*)$")
  if swatch then return ("%s*%.3f"):format(swatch, (tonumber(before) or 1) * factor) end
  return byChannel(function(at) return channelOf(color, at) * factor end)
end

--- A share of the way from one colour to another. Neither can be a swatch.
function palette.mix(from, to, share)
  return byChannel(function(at) return channelOf(from, at) * (1 - share) + channelOf(to, at) * share end)
end

return setmetatable(palette, { __index = function(_, name) error("the palette has no \"" .. name .. "\"", 2) end })
