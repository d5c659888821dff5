-- The smoking volcano at the island's north end, and the bluffs that rise towards it and along the coast.
local effects = require "lib.effects"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local planting = require "scenes.park.lib.planting"
local props = require "lib.props"
local terrain = require "scenes.park.lib.terrain"
local volcano = require "lib.volcano"

local place = layout.places.volcano

--- x, z, radius and height.
local BLUFFS = {
  { 146, -3, 6.5, 6 }, { 154, -12, 6, 3.5 }, { 152, -24, 4.5, 5 }, { 146, 43, 7, 7 }, { 143, 56, 6, 4 },
  { 141, 72, 5, 5.5 }, { 139, 82, 4, 3 }, { 112, 91, 4.2, 3.5 }, { 78, 91, 4, 3 }, { 44, 91, 3.8, 4 },
  { 99, -51, 4, 3 }, { -32, 84, 4.5, 3 }, { -21, 89, 5.5, 4.5 }, { 22, 93, 5, 3.5 },
}

--- A lower step and some fallen rock at the foot of a bluff's visible side.
local function foothills(radius, height, seed)
  return group {
    rotation = 215 + seed % 3 * 28,
    group { position = { 0, 0, radius * 0.72 }, terrain.bluff(radius * 0.46, height * 0.48, seed + 20) },
    each({ -0.62, 0.6 }, function(aside, index)
      return group { position = { radius * aside, 0, radius * 0.82 }, props.rock(0.6 + index * 0.35, seed + index) }
    end),
  }
end

local roll, crowns = dice(5), {}
local CROWN = { "plants/palms/medium", "plants/trees/conifer", "plants/trees/light", "plants/palms/twin" }
local bluffs = Model(each(BLUFFS, function(bluff, seed)
  local x, z, radius, height = table.unpack(bluff)
  ground.take(layout.area(x - radius * 0.7, z - radius * 0.7, x + radius * 0.7, z + radius * 0.7))
  for index = 1, radius // 1.3 do
    local angle, reach = index * 2.4 + seed, radius * 0.5
    table.insert(crowns, {
      name = index % 2 == 1 and roll(CROWN) or roll { "plants/bushes/white", "plants/ferns/cycad" },
      x = x + reach * math.sin(angle), z = z + reach * math.cos(angle), y = height - 0.1, rotation = roll(0, 360),
    })
  end
  return group { position = { x, 0, z }, terrain.bluff(radius, height, seed), foothills(radius, height, seed) }
end))

return {
  object "Volcano" {
    position = { place.x + 1.5, 0, place.z },
    model(volcano.mountain, { static = true }),
    object "Lava" { model(volcano.lava, { shader = "Unlit", shadow = false }) },
    effects.smoke "Smoke" { position = { 0, volcano.HEIGHT, 0 }, scale = 2.2 },
  },
  object "Bluffs" { model(bluffs, { static = true }), planting.show(crowns) },
}
