-- The manager's lodge, where new attractions are ordered.
local buildMark = require "scenes.park.lib.build_mark"
local layout = require "lib.layout"
local palette = require "lib.palette"
local pennants = require "lib.pennants"
local planting = require "scenes.park.lib.planting"

local place = layout.places.managerHouse

return object "Build Manager" {
  position = place.position,
  object "Lodge" { position = { 0.6, 0, 0 }, rotation = 270, model("buildings/manager_lodge", { static = true }) },
  pennants { { position = { -0.6, 8, -3.2 }, rotation = 190, scale = 0.55, tint = palette.yellow } },
  planting.show(planting.of {
    { "plants/flowers/red", -3.8, 3 }, { "plants/flowers/yellow", -3.9, -1.3 }, { "plants/bushes/pink", -3, 4.8 },
    { "plants/bushes/round", 0, -5 },
  }),
  object "BuildManagerCollider" {
    BoxCollider { center = { 0, 3, 0 }, size = { place.depth - 1, 6, place.width } },
    EventShowConstructionInfoPopup { constructionType = "MANAGERMENT" },
  },
  buildMark("NotificationBuildNewGameInPark", 10),
}
