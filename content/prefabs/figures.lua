-- A template for each figure, named by its id. The rarest have stars circling round them.
local clay = require "models.figures.lib.clay"
local figures = require "data.lib.figures"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

-- The screens and the paddocks' favourites replace a template's own scale. At scale 1 a figure is about 0.32 tall.
local MODEL_SCALE = 0.035
-- The scale of a pet, near to those that the favourites are given.
local PET_SCALE = 17

local models = {}
for _, family in ipairs { "park", "fairground", "showground", "wilds" } do
  models = with(models, require("models.figures." .. family))
end

local sparkles = part "sparkles" {
  shapes.around(4, 3.9, function(index)
    return clay.star({ 0, 2 + index * 3 % 5 * 1.3, 0 }, 0.5, index % 2 == 0 and palette.white or palette.glow, 25)
  end),
}

local templates = {}
for _, figure in ipairs(figures.all) do
  local shape = models[figure.id]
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
