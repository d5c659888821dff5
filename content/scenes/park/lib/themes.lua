-- The look of each section: the two colours of its ride, the dinosaur on its kiosk and its hide, what is planted round
-- it, the habitat (scenes/park/lib/habitats.lua) that it is before it is built, and the roof of its kiosk and the
-- rails of its queue (scenes/park/lib/ride_front.lua).
local palette = require "lib.palette"

local function theme(color, trim, mascot, hide, border, habitat, booth, rails)
  return {
    color = color, trim = trim, mascot = mascot, hide = hide, border = "plants/" .. border, habitat = habitat,
    booth = booth, rails = rails,
  }
end

return {
  ROLLER_COASTER = theme(palette.red, palette.yellow, "raptor", palette.teal, "palms/short", "grove", "tent", "rope"),
  GROUND_FERRIS = theme(palette.purple, palette.pink, "crested", palette.orange, "trees/blossom", "nesting", "egg",
    "rope"),
  WHEEL = theme(palette.blue, palette.yellow, "sauropod", palette.pink, "trees/round", "glade", "wheel", "ranch"),
  BALLOON = theme(palette.orange, palette.sky, "flyer", palette.purple, "trees/slim", "dig", "balloon", "rope"),
  UpDownGame = theme(palette.green, palette.orange, "tyrant", palette.red, "ferns/tree", "boneyard", "fangs",
    "ranch"),
  CINEMA = theme(palette.berry, palette.gold, "horned", palette.sky, "trees/slim", "orchard", "marquee", "rope"),
  RIVER_GAME = theme(palette.teal, palette.lime, "sailback", palette.orange, "ferns/tree", "marsh", "hull", "ranch"),
  HILL_TRACK = theme(palette.brick, palette.yellow, "armoured", palette.blue, "trees/conifer", "crags", "volcano",
    "ranch"),
  WATER_DINO = theme(palette.navy, palette.sky, "swimmer", palette.lime, "palms/short", "dunes", "shell", "rope"),
}
