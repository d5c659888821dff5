-- What stands in each section, by construction type. scenes/park/sections.lua makes the attraction from its entry:
--
--   class    the attraction's kind
--   models   its templates, { level =, url = } in rising order from level 0. A model stands at the middle of the ride's
--            ground, which is 25 deep (x) and 32 wide (z). The queue's head is at x = -14.5, z = 0
--   fields   any further fields of the kind
--   ring     where the countdown ring hangs, if not over the queue's head
--   extras   further components and children of the attraction's object
local layout = require "lib.layout"

--- The three templates of prefabs/rides/<name>.lua. The second and the third come with a development.
local function models(name, levels)
  return each(levels or layout.MODEL_LEVELS, function(level, index)
    return { level = level, url = "rides/" .. name .. "/level_" .. index }
  end)
end

return {
  -- Its second model is the reward for the tutorial's nine upgrades.
  ROLLER_COASTER = { class = RollerCoaster, models = models("raptor_coaster", { 0, 9, 49 }) },
  GROUND_FERRIS = { class = GroundFerris, models = models "egg_whirl" },
  WHEEL = { class = FerrisWheel, models = models "bronto_wheel" },
  BALLOON = { class = Balloon, models = models "ptero_balloons" },
  UpDownGame = { class = UpDownGame, models = models "rex_drop" },
  CINEMA = { class = Cinema, models = models "tricera_cinema" },
  RIVER_GAME = { class = RiverGame, models = models "croc_rapids" },
  HILL_TRACK = { class = HillTrack, models = models "volcano_express" },
  WATER_DINO = { class = WaterDino, models = models "plesio_lagoon" },
}
