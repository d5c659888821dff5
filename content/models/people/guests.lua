-- The visitors. prefabs/guests.lua gives each its size.
local palette = require "lib.palette"
local person = require "lib.person"

local gear, hair, hats, faces, skins = person.gear, person.hair, person.hats, person.faces, person.skins
local BROWN, BLOND, GINGER, RAVEN, GREY = "6b4226", "ffcf5a", "e8692c", "453548", "eceaf4"

return {
  dino_kid = person.model {
    skin = skins.fair, shirt = palette.green, trousers = palette.green, shoes = palette.yellow, torso = 0.5,
    headSize = 1.15, hat = hats.dinoHood(palette.green), wears = gear.tail(palette.green),
  },
  balloon_kid = person.model {
    skin = skins.brown, shirt = palette.pink, skirt = palette.pink, trousers = skins.brown, torso = 0.5,
    headSize = 1.15, hair = hair.pigtails(BROWN), wears = gear.balloon(palette.red),
  },
  backpacker = person.model {
    shirt = palette.orange, torso = 0.85, girth = 0.88, hat = hats.cap(palette.blue),
    wears = gear.backpack(palette.teal),
  },
  photographer = person.model {
    skin = skins.tan, shirt = palette.red, trousers = palette.woodLight, shoes = palette.woodDark, girth = 1.45,
    torso = 0.68, hair = hair.quiff(BROWN), face = faces.moustache(BROWN), wears = gear.camera(0.5),
  },
  grandmother = person.model {
    skin = skins.fair, shirt = palette.purple, skirt = palette.navy, trousers = skins.fair, shoes = palette.berry,
    girth = 1.15, torso = 0.52, hair = hair.bun(GREY), wears = gear.handbag(palette.yellow),
  },
  sunbather = person.model {
    shirt = palette.sky, skirt = palette.white, trousers = skins.peach, shoes = palette.red, torso = 0.7, girth = 0.9,
    hair = hair.long(GINGER), hat = hats.brimmed(BLOND, palette.red),
  },
  student = person.model {
    skin = skins.dark, shirt = palette.yellow, trousers = palette.blue, shoes = palette.red, torso = 0.66,
    hair = hair.curls(RAVEN), wears = gear.backpack(palette.red),
  },
  fan = person.model {
    skin = skins.tan, shirt = palette.teal, trousers = palette.ink, girth = 1.1,
    hat = hats.horned(palette.purple), face = faces.glasses(),
  },
}
