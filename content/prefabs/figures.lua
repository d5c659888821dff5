-- A template for each figure, named by its id. The rarest have sparkles circling round them.
local figures = require "data.lib.figures"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

-- The screens and the paddocks' favourites replace a template's own scale. At scale 1 a figure is about 0.32 tall.
local MODEL_SCALE = 0.035
-- The scale of a pet, near to those that the favourites are given.
local PET_SCALE = 17

local sparkle = each({ { 0.2, 0.75, 0.2 }, { 0.55, 0.2, 0.2 }, { 0.2, 0.2, 0.55 } }, function(scale)
  return shapes.ball { radius = 1, sides = 4, rows = 2, scale = scale }
end)
local sparkles = part "sparkles" {
  shapes.around(4, 3.9, function(index)
    return group { position = { 0, 1.5 + index * 3 % 5 * 1.3, 0 }, paint = palette.glow, sparkle }
  end),
}

local templates = {}
for _, figure in ipairs(figures.all) do
  local shape = "figures/" .. figure.id
  templates[figure.id] = object(figure.id) {
    scale = PET_SCALE,
    Animator { controller = "figures", randomStart = true },
    object "Model" {
      scale = MODEL_SCALE,
      model(figure.rarity == "COLLECTOR" and Model { use(shape) { parts = true }, sparkles } or shape),
    },
  }
end
return templates
