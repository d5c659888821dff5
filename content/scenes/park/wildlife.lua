-- The dinosaurs that live outside the sections: grazers in the woods, flyers overhead and swimmers off the coast.
local dinosaur = require "lib.dinosaur"
local grazer = require "scenes.park.lib.grazer"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local shapes = require "lib.shapes"
local spline = require "lib.spline"

local GRAZERS = {
  { "plated", -8, 38, 195, scale = 0.7 }, { "horned", 19, -24, 170, scale = 0.55 },
  { "sauropod", -34, 44, 160, "Idle", scale = 0.8 }, { "crested", 58, 90, 230, scale = 0.8 },
  { "sauropod", 150, -36, 200, "Idle" }, { "armoured", 62, -49, 250, scale = 0.7 },
}

for _, animal in ipairs(GRAZERS) do
  local x, z = animal[2], animal[3]
  ground.take(layout.area(x - 2, z - 4, x + 2, z + 4))
end

--- `count` of a plan, following one another round an ellipse.
local function circling(plan, route)
  local path = spline.level(with(shapes.circle(route.radii, 8, route.centre), { closed = true }), route.y)
  return object("Circling " .. plan) {
    SplinePath(with(path, { bank = route.bank })),
    each(route.count or 1, function(index)
      return object(plan) {
        scale = route.scale * (1.1 - 0.1 * index),
        model("dinosaurs/" .. plan), dinosaur.animator(plan, "Walk"),
        SplineFollower { speed = route.speed, position = 0.5 - index * route.gap },
      }
    end),
  }
end

local function flyers(centre, radii, y, count)
  return circling("flyer", {
    centre = centre, radii = radii, y = y, count = count, gap = 0.09, speed = 6, bank = 20, scale = 0.6,
  })
end

local function swimmers(centre, radii, count)
  return circling("swimmer", {
    centre = centre, radii = radii, y = layout.SEA_LEVEL, count = count, gap = 0.14, speed = 2, scale = 0.8,
  })
end

local volcano, lake = layout.places.volcano, layout.places.lake

return object "Wildlife" {
  each(GRAZERS, grazer),
  flyers({ volcano.x, volcano.z }, { 17, 19 }, 24, 3),
  flyers({ 10, 5 }, { 42, 52 }, 22, 1),
  swimmers({ 88, -73 }, { 17, 6 }, 2),
  swimmers({ -56, 54 }, { 6, 14 }, 1),
  -- North of the keeper's way across.
  circling("swimmer", {
    centre = { lake.x + 3.9, lake.z - 1.6 }, radii = { 1.4, 3.2 }, y = 0.06, gap = 0, speed = 0.7, scale = 0.32,
  }),
}
