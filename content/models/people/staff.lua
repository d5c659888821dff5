-- Those who work at the way in.
local palette = require "lib.palette"
local person = require "lib.person"

local KHAKI = "e3c382"

return {
  guard = person.model {
    skin = person.skins.tan, shirt = palette.navy, trousers = palette.ink, belt = palette.gold, shoes = palette.black,
    girth = 1.3, torso = 0.75, hat = person.hats.cap(palette.ink, palette.gold),
    face = { person.faces.glasses(palette.black), person.faces.moustache(palette.black) },
  },
  attendant = person.model {
    skin = person.skins.fair, shirt = palette.green, trousers = KHAKI, hair = person.hair.short "6b4226",
    hat = person.hats.brimmed(palette.white, palette.green, 0.6),
  },
}
