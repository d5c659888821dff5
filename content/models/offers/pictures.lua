-- The little stages whose portraits illustrate the offers. They are seen from +z, so +x is on the left.
local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"
local person = require "lib.person"
local props = require "lib.props"
local riches = require "models.offers.lib.riches"
local shapes = require "lib.shapes"

local function put(x, z, shape, scale, turn)
  return group { position = { x, 0, z }, scale = scale, rotation = turn, shape }
end

--- An oval of ground, about 12 wide, with things on it.
local function stage(top, side, things)
  return Model {
    lathe {
      sides = 20, scale = { 1, 1, 0.55 }, paint = side,
      { 5.6, -0.6 }, { 6.1, -0.2, paint = top }, { 5.9, 0 }, { 0, 0 },
    },
    things,
  }
end

local function lawn(things) return stage("82d653", palette.wood, things) end
local function beach(things) return stage("f7e3a5", "d9b883", things) end

local guests = {
  person.shape { shirt = palette.red, hat = person.hats.dinoHood(palette.green) },
  person.shape {
    skin = person.skins.brown, shirt = palette.yellow, skirt = palette.pink, hair = person.hair.pigtails "3a2a22",
    wears = person.gear.balloon(palette.red),
  },
  person.shape { skin = person.skins.tan, shirt = palette.purple, hat = person.hats.cap(palette.blue, palette.yellow) },
}

local function vip(z, skin, shirt, hat)
  return group {
    position = { 0, 0.25, z }, scale = 1.7, rotation = -60,
    person.shape { skin = skin, shirt = shirt, belt = palette.gold, hat = hat, face = person.faces.glasses() },
  }
end

--- A flat golden sign in the air, tipped back so that it catches the light.
local function ornament(x, y, scale, points)
  return shapes.plate {
    position = { x, y, 0 }, rotation = { -40, 0, 0 }, scale = { scale, scale * 1.1, 1 }, points = points,
    thickness = 0.16, paint = "ffe45c",
  }
end

local function crescent()
  local points = {}
  local function arc(from, to, radius, shift)
    for degrees = from, to, (to - from) / 8 do
      table.insert(points, { shift + radius * math.sin(math.rad(degrees)), radius * math.cos(math.rad(degrees)) })
    end
  end
  arc(-24, 200, 1, 0)
  arc(168, 8, 0.8, -0.42)
  return points
end

local function star(x, y, size) return ornament(x, y, size, shapes.star(1, 0.5)) end

local function bolt(x, y, size)
  local zigzag = { { -0.3, 2 }, { 0.75, 0.75 }, { 0.1, 0.75 }, { 0.3, -0.2 }, { -0.75, 1.1 }, { -0.1, 1.1 } }
  return ornament(x, y, size, zigzag)
end

local NIGHTCAP = loft {
  paint = bands { palette.white, palette.red },
  { 0, -0.1, 0, 0.85 }, { 0, 0.25, -0.05, 0.82 }, { 0, 0.75, -0.25, 0.6 }, { 0, 1.1, -0.7, 0.38 }, { 0, 1, -1.3, 0.18 },
  { 0, 0.75, -1.55, 0.3 }, { 0, 0.45, -1.7, 0 },
}
local CROWN = group {
  paint = palette.gold,
  shapes.cylinder { radius = 0.55, height = 0.45 },
  shapes.around(6, 0.45, shapes.cone { position = { 0, 0.4, 0 }, radius = 0.2, height = 0.5, sides = 4 }),
}

return {
  money = beach {
    put(0, 0.6, riches.investor(), 2.3),
    put(3.4, 0, riches.notes(3), 0.95, 12), put(-3, -0.3, riches.sack(), 1.5, 10),
    put(-3.9, 1.4, riches.notes(1), 1, 25),
  },
  gold = beach {
    put(-1.7, 0, riches.clam(68), 1.2, 8),
    put(2.8, 0.8, riches.investor(), 1.9, -15),
    put(4.7, 0.2, riches.coins(7)), put(0.9, 2.3, riches.coins(3)), put(-4.5, 1.2, riches.coins(5)),
    put(-0.3, 2.6, riches.coins(1)),
  },
  ship = stage("4fd0e6", "24a9de", {
    put(-0.6, 0, use(dinosaur.swimmer {
      hat = CROWN, head = 1.3,
      load = {
        box { position = { 0, -0.2, 0 }, size = { 2.6, 0.45, 4.4 }, bevel = 0.12, paint = palette.berry },
        vip(1.2, person.skins.peach, palette.white, person.hats.brimmed(palette.gold)),
        vip(-1.2, person.skins.brown, palette.gold, person.hair.bun "3a2a22"),
      },
    }) {}, 0.75, 65),
    each({ { 4.2, palette.white }, { 5.2, "bff3f5" } }, function(ripple)
      return shapes.torus {
        radius = ripple[1], thickness = 0.16, sides = 20, scale = { 1, 0.4, 0.55 }, paint = ripple[2],
      }
    end),
    star(-4.4, 4.4, 0.7), star(-5.4, 2.8, 0.45), star(5.4, 2.4, 0.5),
  }),
  checkIn = lawn {
    mirror { put(2.9, -0.6, props.egg(palette.cream, palette.teal), 3) },
    group {
      position = { 0, 0, -0.8 },
      shapes.tube {
        radius = 0.32, step = 0.7, paint = bands { palette.go, palette.white },
        path = {
          { 1.8, 0, 0 }, { 1.8, 2.8, 0 }, { 1.2, 4, 0 }, { 0, 4.4, 0 }, { -1.2, 4, 0 },
          { -1.8, 2.8, 0 }, { -1.8, 0, 0 },
        },
      },
      star(0, 5, 0.9),
    },
    box { size = { 2.8, 0.06, 5.8 }, paint = palette.red },
    put(0, 0.8, guests[1], 1.5), put(2.3, 1.9, guests[2], 1.25, -15), put(-2.3, 1.9, guests[3], 1.3, 15),
    put(4.9, 0, props.flag(palette.yellow, 3.4), 1, 90), put(-4.9, 0, props.flag(palette.blue, 3.4), 1, -90),
  },
  speed = lawn {
    put(0.4, 0, use(dinosaur.raptor {
      load = group { position = { 0, -0.5, -0.4 }, rotation = -45, scale = 1.2, guests[3] },
    }) {}, 1.15, 70),
    each({ 1, 2, 3 }, function(puff)
      return shapes.ball { position = { -1 - puff, 0.3, 1.4 }, radius = 0.25 + puff * 0.17, paint = palette.white }
    end),
    bolt(-3.6, 4.2, 1.1), bolt(-5.8, 1.8, 1), bolt(5.6, 0.8, 1),
  },
  revenue = lawn {
    put(0, -0.4, use(dinosaur.tyrant { hat = CROWN, head = 1.15 }) {}, 0.62, 40),
    put(3.8, 0.8, riches.notes(3), 0.8, 15), put(-3.4, 1, riches.notes(3), 0.8, -15), put(-0.8, 2.3, riches.coins(3)),
  },
  night = lawn {
    put(-0.4, -0.5, use(dinosaur.sauropod { hat = NIGHTCAP, head = 1.7, neck = 0.55, girth = 1.1 }) {}, 0.55, 55),
    put(3.9, 0.6, riches.sack(), 1.1), put(-3, 1.3, riches.notes(3), 0.85, -10),
    put(1.9, 2.2, riches.notes(1), 0.9, 20),
    ornament(-4, 4.8, 1.1, crescent()), star(-1.9, 5, 0.35), star(-5.2, 2.8, 0.3), star(4.6, 4, 0.4),
  },
  morning = lawn {
    put(-0.6, -0.4, use(dinosaur.horned { color = palette.pink, head = 1.1 }) {}, 0.8, 50),
    put(-2.2, 2, riches.sack(), 0.9),
    put(4.1, 0.8, riches.notes(2), 0.9, 15), put(-3.9, 1.5, riches.coins(4)), put(-4.9, 0.6, riches.coins(6)),
  },
}
