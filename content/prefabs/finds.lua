-- The little treasures that turn up along the streets.
local effects = require "lib.effects"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local hovering = Clip { seconds = 4, spin(WHOLE, { 0, 360, 0 }), hop(WHOLE, { 0, 0.5, 0 }, { times = 3 }) }

local function find(name, shape)
  return object(name) {
    RandomItem { item = "." },
    BoxCollider { center = { 0, 1.5, 0 }, size = 3.6 },
    EventTrigger { click = action(".", "OnTapItem") },
    model(Model { position = { 0, 0.4, 0 }, shape }), animate(hovering),
    effects.glow "Glow" { position = { 0, 1.3, 0 }, scale = 0.4 },
  }
end

return {
  golden_egg = find("Golden egg", group { scale = 1.9, props.egg(palette.gold, palette.orange) }),
  bone = find("Bone", group { position = { 0, 0.9, 0 }, rotation = { -35, 0, 0 }, props.bone(2) }),
  ammonite = find("Ammonite", use "props/fossils/ammonite" { repaint = mottled { palette.pink, amount = 0.12 } }),
  gem = find("Gem", lathe {
    sides = 6, paint = checks { "5fe3ff", "b8f4ff" }, { 0, 0 }, { 0.95, 1.1 }, { 0.55, 1.6 }, { 0, 1.6 },
  }),
  amber = find("Amber", shapes.ball {
    position = { 0, 0.9, 0 }, radius = 0.75, scale = { 1, 1.25, 0.7 }, sides = 6, jitter = 0.15,
    paint = mottled { "ffa51f", amount = 0.18 },
  }),
}
