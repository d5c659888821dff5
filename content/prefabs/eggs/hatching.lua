-- What MachineAnim puts on the screen for one egg: the nest, the egg, and the burst. The game grows and spins the egg
-- until BURST, and clears the screen at END.
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local kit = require "lib.kit"
local rarities = require "lib.rarities"
local spotlight = require "lib.spotlight"
local widgetEffects = require "lib.widget_effects"
local at = kit.at

local BURST, END = 1.2, 2.5
local NEST = { 0, -130, 0 }
local EGG_SCALE = 100
-- The middle of the grown egg, from the screen's and from the explosion's place.
local HEART, HEART_OF_EXPLOSION = 50, 110

local function once(seconds, tracks)
  return animate(Clip(with(tracks, { seconds = seconds, loop = false })), { randomStart = false })
end

--- Shows its content from the moment at which the egg bursts.
local function afterBurst(content)
  return object "Fuse" {
    TweenAnimation { scale = 1, seconds = BURST, onComplete = { action("Burst", "SetActive", true) } },
    object "Burst" { active = false, content },
  }
end

local sunburst = effects.define { playOnEnable = true, emitters.rays { size = 1500, life = 1.6, spin = 50 } }

local function opens(crack, share)
  return scaleKeys(crack, { { 0, 0 }, { share, 0 }, { share + 0.01, 1 } })
end

local function egg(rarity)
  local WOBBLES = 9
  return object "Egg" {
    model("eggs/hatching/" .. rarity.name),
    once(BURST, {
      turnKeys(WHOLE, each(WOBBLES + 1, function(index)
        local share = (index - 1) / WOBBLES
        return { share ^ 0.75, { 0, 0, index == 1 and 0 or (-1) ^ index * (15 - 8 * share) } }
      end)),
      scaleKeys(WHOLE, { { 0, 1 }, { 0.8, 1 }, { 0.9, { 1.1, 0.88, 1.1 } }, { 1, { 0.96, 1.08, 0.96 } } }),
      opens("crack1", 0.3), opens("crack2", 0.5), opens("crack3", 0.7),
    }),
  }
end

--- The lid flies off, and a fragment rises out of what is left.
local function nest(rarity)
  return object "Nest" {
    spotlight.backdrop("Hatching light", rarity, HEART),
    afterBurst(sunburst "Rays" { position = { 0, HEART + 60, 0 } }),
    object "Twigs" { position = NEST, rotation = { -16, 0, 0 }, scale = EGG_SCALE * 0.9, model "eggs/hatching/nest" },
    afterBurst {
      object "Shell" {
        position = NEST, rotation = { -10, 0, 0 }, scale = EGG_SCALE,
        model(("eggs/hatching/%s_broken"):format(rarity.name)),
        once(0.7, {
          moveKeys("lid", { { 0, 0 }, { 1, { 6, 6.5, 0 } } }, { ease = "OutSine" }),
          spin("lid", { 40, 0, -150 }),
          scaleKeys(WHOLE, { { 0, 1 }, { 0.15, { 1.1, 0.86, 1.1 } }, { 0.5, 1 } }),
        }),
      },
      kit.group "Prize" {
        place = at.center(0, HEART + 40, 260), scale = 0.2,
        TweenAnimation { move = { 0, 220, 0 }, scale = 1, seconds = 0.6, ease = "OutBack" },
        kit.image "prize glow" { place = at.fill(-130), sprite = "effects/glow", color = "fff8d8" },
        kit.icon "prize fragment" {
          icon = rarity.fragment,
          animate(Clip { seconds = 0.6, swing(child ".", { 0, 0, 9 }) }, { randomStart = false }),
        },
      },
    },
  }
end

local templates = {
  explosion = object "Explosion" {
    afterBurst {
      widgetEffects.eggBurst "Shards" { position = { 0, HEART_OF_EXPLOSION, 0 }, system = { playOnEnable = true } },
      -- It swallows the screen, and the figure steps out of it.
      effects.define {
        playOnEnable = true, duration = END - BURST,
        emitters.flash {
          delay = END - BURST - 0.3, life = 0.36, size = 3600,
          sizeOverLife = { 0.05, 0.3, 1 }, alphaOverLife = { 0.6, 1 },
        },
      } "Dazzle" { position = { 0, HEART_OF_EXPLOSION + 200, 0 } },
    },
  },
}
for _, rarity in ipairs(rarities) do
  templates[rarity.name] = egg(rarity)
  templates[rarity.name .. "_nest"] = nest(rarity)
end

return templates
