-- The legend pet on its headland, across the cove from the entrance. The game wakes it from its stone at every start.
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local layout = require "lib.layout"

--- Its flank is to the camera, and it looks towards the park.
local HEADING = -35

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
  object "Sanctuary" { model("legend_pet/sanctuary", { static = true }) },
  object "Brachiosaurus" { active = false, rotation = HEADING, model "legend_pet/living", dinosaur.animator "sauropod" },
  object "Petrified" { rotation = HEADING, model "legend_pet/petrified" },
  object "open fx" {
    effects.poof "Stone dust" { position = { 0, 3, 0 }, scale = 4 },
    stardust "Stardust" { system = { playOnEnable = false } },
  },
}
