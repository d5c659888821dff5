-- The light in which eggs hatch and figures are shown.
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local kit = require "lib.kit"
local at = kit.at

local spotlight = {}

--- A sunburst that turns once in so many seconds; backwards when they are negative.
function spotlight.rays(place, color, seconds)
  return kit.image "rays" {
    place = place, sprite = "effects/rays", color = color,
    animate(Clip { seconds = math.abs(seconds), spin(child ".", { 0, 0, seconds > 0 and -360 or 360 }) },
            { randomStart = false }),
  }
end

--- Fills the screen with a rarity's colours, shining from `y` above the middle.
function spotlight.backdrop(name, rarity, y)
  return kit.group(name) {
    Unmask {},
    kit.backdrop "night" { color = rarity.night },
    kit.image "glow" { place = at.center(0, y, 1300), sprite = "effects/glow", color = rarity.glow .. "90" },
    spotlight.rays(at.center(0, y, 1700), rarity.glow .. "70", 30),
    kit.image "heart" { place = at.center(0, y, 720), sprite = "effects/glow", color = "fffbe0b0" },
    effects.define {
      loop = true, prewarm = true,
      emitters.sparkles {
        rate = 12, radius = 260, speed = { 30, 200 }, drag = 0.3, life = { 1.2, 2 }, size = { 22, 54 },
      },
    } "sparkles" { position = { 0, y, 0 } },
  }
end

return spotlight
