-- The legend pet on its headland, across the cove from the entrance. The game wakes it from its stone at every start.
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local layout = require "lib.layout"
local planting = require "scenes.park.lib.planting"
local shapes = require "lib.shapes"

--- Its flank is to the camera, and it looks towards the park.
local HEADING = -48

local GARDEN = { "bushes/pink", "flowers/yellow", "ferns/cycad", "flowers/mixed", "bushes/white", "flowers/red" }
local GARDEN_RADIUS, GARDEN_PLANTS = 10.6, 24

local garden = each(shapes.circle(GARDEN_RADIUS, GARDEN_PLANTS), function(point, index)
  return { "plants/" .. GARDEN[index % #GARDEN + 1], point[1], point[2], index * 50, 0.9 }
end)

local stardust = effects.define {
  loop = true, prewarm = true,
  emitters.sparkles {
    rate = 7, area = { 14, 8, 14 }, offset = { 0, 6, 0 }, speed = { 0.5, 1.5 }, life = { 1, 1.8 }, size = { 0.9, 1.6 },
  },
}

return object "VipModel" {
  position = layout.places.legendPet.position,
  LegendPetInfoPopup {},
  BoxCollider { center = { 0, 6, 0 }, size = { 12, 12, 16 } },
  object "Sanctuary" { model("legend_pet/sanctuary", { static = true }), planting.show(planting.of(garden)) },
  object "Brachiosaurus" {
    active = false, rotation = HEADING, model "legend_pet/living", dinosaur.animator "sauropod",
  },
  object "Petrified" { rotation = HEADING, model "legend_pet/petrified" },
  object "open fx" {
    effects.poof "Stone dust" { position = { 0, 3, 0 }, scale = 4 },
    stardust "Stardust" { system = { playOnEnable = false } },
  },
}
