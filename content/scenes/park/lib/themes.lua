-- The look of each section: the two colours of its ride, the dinosaur on its kiosk, what is planted round it, and the
-- habitat (scenes/park/lib/habitats.lua) that it is before it is built.
local palette = require "lib.palette"

local function theme(color, trim, mascot, border, habitat)
  return { color = color, trim = trim, mascot = mascot, border = "plants/" .. border, habitat = habitat }
end

return {
  ROLLER_COASTER = theme(palette.red, palette.yellow, "raptor", "palms/short", "grove"),
  GROUND_FERRIS = theme(palette.purple, palette.pink, "crested", "trees/blossom", "nesting"),
  WHEEL = theme(palette.blue, palette.yellow, "sauropod", "trees/round", "glade"),
  BALLOON = theme(palette.orange, palette.sky, "flyer", "trees/slim", "dig"),
  UpDownGame = theme(palette.green, palette.orange, "tyrant", "ferns/tree", "boneyard"),
  CINEMA = theme(palette.berry, palette.gold, "horned", "trees/slim", "orchard"),
  RIVER_GAME = theme(palette.teal, palette.lime, "sailback", "ferns/tree", "marsh"),
  HILL_TRACK = theme(palette.brick, palette.yellow, "armoured", "trees/conifer", "crags"),
  WATER_DINO = theme(palette.navy, palette.sky, "swimmer", "palms/short", "dunes"),
}
