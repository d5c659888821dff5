-- The look of each section: the two colours of its ride, the dinosaur on its kiosk and its hide, what is planted round
-- it, and the habitat (scenes/park/lib/habitats.lua) that it is before it is built.
local palette = require "lib.palette"

local function theme(color, trim, mascot, hide, border, habitat)
  return { color = color, trim = trim, mascot = mascot, hide = hide, border = "plants/" .. border, habitat = habitat }
end

return {
  ROLLER_COASTER = theme(palette.red, palette.yellow, "raptor", palette.teal, "palms/short", "grove"),
  GROUND_FERRIS = theme(palette.purple, palette.pink, "crested", palette.orange, "trees/blossom", "nesting"),
  WHEEL = theme(palette.blue, palette.yellow, "sauropod", palette.pink, "trees/round", "glade"),
  BALLOON = theme(palette.orange, palette.sky, "flyer", palette.purple, "trees/slim", "dig"),
  UpDownGame = theme(palette.green, palette.orange, "tyrant", palette.red, "ferns/tree", "boneyard"),
  CINEMA = theme(palette.berry, palette.gold, "horned", palette.sky, "trees/slim", "orchard"),
  RIVER_GAME = theme(palette.teal, palette.lime, "sailback", palette.orange, "ferns/tree", "marsh"),
  HILL_TRACK = theme(palette.brick, palette.yellow, "armoured", palette.blue, "trees/conifer", "crags"),
  WATER_DINO = theme(palette.navy, palette.sky, "swimmer", palette.lime, "palms/short", "dunes"),
}
