-- The statue that opens the figure collection. Its flower bed waits for it until the second island.
local clay = require "models.figures.lib.clay"
local dressing = require "scenes.park.lib.dressing"
local layout = require "lib.layout"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local place = layout.places.figureStatue
local PLINTH = 1.5

local plinth = Model {
  lathe {
    sides = 12, paint = palette.stone,
    { 2, 0 }, { 2, 0.35 }, { 1.55, 0.4, paint = stripes { palette.purple, palette.cream } },
    { 1.5, 1.15, paint = palette.gold }, { 1.8, 1.25 }, { 1.8, PLINTH, paint = palette.cream }, { 0, PLINTH },
  },
  each({ palette.sky, palette.gold, palette.purple }, function(color, index)
    return group { rotation = (index - 2) * 38, clay.at({ 0, 0.1, 2.15 }, 1.15) { props.egg(color, palette.white) } }
  end),
}

return object "Figure statue" {
  position = place.position, rotation = -112,
  PetModel {},
  BoxCollider { center = { 0, 3, 0 }, size = { 4.6, 6, 4.6 } },
  object "Group" {
    object "Plinth" { model(plinth, { static = true }) },
    object "Figure" {
      position = { 0, PLINTH, 0 }, scale = 0.55, model "figures/GoldenRex", Animator { controller = "figures" },
    },
  },
  object "Bed" {
    model(Model {
      shapes.cylinder { radius = 1.7, height = 0.08, sides = 12, paint = palette.leafDark },
    }, { static = true }),
  },
  dressing.all(each(shapes.circle(0.85, 7), function(point, index)
    return { "plants/flowers/mixed", point[1], point[2], index * 80, 0.75 }
  end)),
  dressing.all {
    { "plants/flowers/red", 2.3, 0.6 },
    { "plants/flowers/yellow", -2.3, 0.6 },
    { "plants/bushes/pink", 1.7, -2 }, { "plants/bushes/white", -1.7, -2 },
  },
}
