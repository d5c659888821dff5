-- The sushi stand, which saves up a share of the park's income.
local layout = require "lib.layout"
local locals = require "scenes.park.lib.locals"

return object "Sushi stand" {
  position = layout.places.sushiStand.position,
  BoxCollider { center = { 0, 4.5, 0 }, size = { 5.5, 9, 5.5 } },
  SushiIncome { timeShowIncomeSushi = 30, timeAutoReceiveIncomeSushi = 45 },
  object "Stand" {
    rotation = locals.FACING,
    model("buildings/sushi_stand", { static = true }),
    object "Chef" { position = { 0, 0.3, 0.1 }, model "people/locals/chef", animate "people/wave" },
  },
}
