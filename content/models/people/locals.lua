-- The people who live and work on the island.
local palette = require "lib.palette"
local person = require "lib.person"

local hair, hats, faces, gear, skins = person.hair, person.hats, person.faces, person.gear, person.skins

return {
  cashier = person.model {
    skin = skins.tan, shirt = palette.green, trousers = palette.ink, belt = palette.gold,
    hat = hats.cap(palette.goDark), face = faces.glasses(palette.ink),
  },
  chef = person.model {
    skin = skins.peach, shirt = palette.white, girth = 1.2, hat = hats.cap(palette.white, palette.red),
    wears = gear.apron(palette.navy),
  },
  angler = person.model {
    skin = skins.fair, shirt = palette.yellow, trousers = palette.navy, hat = hats.brimmed(palette.yellow, palette.orange),
    face = faces.beard(palette.white),
  },
  chicken_seller = person.model {
    skin = skins.brown, shirt = palette.red, girth = 1.25, hat = hats.brimmed(palette.thatch, palette.red),
    wears = gear.apron(palette.white),
  },
  keeper = person.model {
    skin = skins.tan, shirt = "c9b06a", trousers = "8a7a45", hat = hats.brimmed(palette.woodDark, palette.bone),
    face = faces.moustache(palette.woodDark),
  },
  husband = person.model {
    skin = skins.peach, shirt = palette.blue, girth = 1.15, hat = hats.cap(palette.white, palette.navy),
    face = faces.beard(palette.orange),
  },
  wife = person.model { skin = skins.dark, shirt = palette.pink, skirt = palette.berry, hair = hair.bun(palette.black) },
}
