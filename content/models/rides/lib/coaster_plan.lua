-- The Raptor Coaster's ground plan and colours at each of its three levels, for its models and its templates.
local palette = require "lib.palette"

local LINE, DECK = -10.3, 1.1

--- A lap from the station and back into it.
local function lap(points)
  return with(with({ closed = true, bank = 24, { LINE, DECK, -1 }, { LINE, DECK, -5 } }, points), {
    { -6, 1.3, 14.4 }, { -9.4, DECK, 12.4 }, { LINE, DECK, 8.6 }, { LINE, DECK, 4 },
  })
end

--- Once round the volcano and on behind it, climbing to `top`.
local function spiral(top)
  local way = {
    { -9.6, -11 }, { -5.6, -14.8 }, { -0.4, -14.8 }, { 3.4, -11.8 }, { 4.2, -7 }, { 2, -2.6 }, { -2.6, -1.2 },
    { -6.8, -3.2 }, { -8.2, -7.4 }, { -6, -11.8 }, { -0.6, -13.6 }, { 6.4, -13 }, { 10.4, -9 },
  }
  return each(way, function(point, index)
    return { point[1], DECK + (top - DECK) * (index - 0.6) / (#way - 0.6), point[2] }
  end)
end

local foothill = lap {
  { -9.6, 1.5, -11 }, { -5.6, 3, -14.8 }, { 1, 5.2, -14.8 }, { 6.2, 7.2, -13.2 }, { 9.8, 8, -9.4 }, { 10.6, 7.2, -5 },
  { 10.6, 3.8, -1 }, { 10.6, 1.2, 3.2 }, { 10.4, 2.4, 8 }, { 8.4, 4.8, 12.4 }, { 4, 5, 14.3 }, { -1, 2.6, 14.5 },
}
local helix = lap(with(spiral(11), {
  { 11.2, 10, -5 }, { 11.2, 5.4, -1.4 }, { 11.2, 1.3, 3 }, { 11, 3.2, 8 }, { 9, 7, 12.4 }, { 4.2, 7.4, 14.4 },
  { -1, 3.4, 14.6 },
}))
local loop = lap(with(spiral(14), {
  { 11.4, 12.6, -5.4 }, { 11.4, 7, -2.6 }, { 11.4, 2.2, 1 }, { 11.2, 1.1, 6 },
  { 10.9, 2.8, 10 }, { 10.4, 6.8, 11.6 }, { 9.9, 10.6, 10 }, { 9.5, 11.8, 7.2 }, { 9.1, 10.6, 4.4 }, { 8.7, 6.8, 2.9 },
  { 8.3, 2.8, 4.4 }, { 8, 1.1, 8.2 },
  { 7, 2, 12.4 }, { 3.4, 4, 14.6 }, { -1.2, 3.2, 14.8 },
}))

return {
  LINE = LINE, DECK = DECK, CAR_SPACING = 3.2,
  SEATS = { { -0.52, 1.35, 0.5 }, { 0.52, 1.35, 0.5 }, { -0.52, 1.35, -0.8 }, { 0.52, 1.35, -0.8 } },
  volcano = { -2.2, 0, -7.4 },
  wheel = { position = { 0.6, 0, 7.4 }, radius = 1.9, axle = 2.3 },
  levels = {
    {
      path = foothill, mountain = { 0.34, 0.27, 0.34 },
      hide = palette.teal, crest = palette.red, cabin = palette.orange,
      rails = { rail = palette.red, sleeper = palette.yellow }, posts = { paint = palette.woodLight },
    },
    {
      path = helix, mountain = { 0.35, 0.48, 0.35 },
      hide = palette.orange, crest = palette.yellow, cabin = palette.teal,
      rails = { rail = palette.blue, sleeper = palette.white }, posts = { paint = palette.yellow, foot = palette.red },
    },
    {
      path = loop, mountain = { 0.36, 0.64, 0.36 },
      hide = palette.blue, crest = palette.red, cabin = palette.white,
      rails = { rail = palette.gold, sleeper = palette.red, spine = palette.ink },
      posts = { paint = palette.white, foot = palette.gold },
    },
  },
}
