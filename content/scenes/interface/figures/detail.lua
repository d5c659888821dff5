-- One figure turning on a plinth, above its level and bonus. `fromEgg` makes it the result of a hatching, which is left
-- by going on to the next egg.
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local kit = require "lib.kit"
local rarities = require "lib.rarities"
local spotlight = require "lib.spotlight"
local tile = require "prefabs.EpicUpgrade.lib.tile"
local widgetEffects = require "lib.widget_effects"
local at = kit.at

-- The figure stands at (0, -40, -200) on a stage that is tipped towards the viewer.
local STAGE = { position = { 0, 70, 0 }, rotation = { -12, 0, 0 } }
local FEET = { 0, -40, -200 }
local LIGHT = 130

--- Springs up to its size each time it is shown.
local function springs(delay)
  return animate(Clip {
    seconds = delay + 0.45, loop = false,
    scaleKeys(child ".", { { 0, 0.01 }, { delay / (delay + 0.45), 0.01 }, { 1, 1 } }, { ease = "OutBack" }),
  }, { randomStart = false })
end

local function look(rarity)
  return kit.group(rarity.name .. " look") {
    spotlight.backdrop("light", rarity, LIGHT),
    object "plinth stage"(with(STAGE, {
      object "plinth" { position = FEET, scale = 100, model(("eggs/hatching/%s_plinth"):format(rarity.name)) },
    })),
    kit.panel "rarity" {
      place = at.center(0, 420, 270, 52), color = kit.colors.faces[rarity.face], radius = 26,
      kit.icon "rarity icon" { place = at.left(-14, 3, 72), icon = rarity.fragment },
      kit.text "rarity name" { place = at.fill(56, 0, 24, 2), style = "label", on = rarity.face, key = rarity.key },
    },
  }
end

local function progress(fromEgg)
  return kit.panel "progress" {
    place = at.center(0, -322, 660, fromEgg and 290 or 250), color = "14163ac8", radius = 32,
    kit.text "FragmentPlus" {
      active = fromEgg, place = at.top_strip(10, 60, 20), style = "title", size = 44, color = kit.colors.gold,
      springs(0.2),
    },
    tile.level_bar(at.bottom(-56, 158, 433.8, 40), {
      track = "ffffff38", fill = kit.colors.faces.green, medal = 80, size = 28,
      onMedal = {
        TweenAnimation {
          autoPlay = false, { scale = 1.6, seconds = 0.12 }, { scale = 1, seconds = 0.5, ease = "OutBounce" },
        },
        widgetEffects.stars "level stars" {},
      },
    }),
    kit.text "LevelTxt" { place = at.bottom_right(12, 154, 140, 48), style = "counter", size = 28, wrap = false },
    kit.panel "bonus" {
      place = at.bottom_strip(16, 116, 16), color = "ffffff1c",
      kit.text "IconValueTxt" { place = at.left(10, 0, 100), size = 60, icons = "figures", wrap = false },
      kit.text "DetailTxt" { place = at.fill(116, 6, 14, 6), style = "counter", size = 29, align = "Left" },
    },
  }
end

local function celebration()
  return {
    kit.panel "new mark" {
      place = at.center(-236, 316, 170, 66), rotation = { 0, 0, 14 }, color = kit.colors.faces.red,
      springs(0.4),
      kit.text "new label" { place = at.fill(10, 2), style = "title", on = "red", key = "figures_new" },
    },
    kit.text "level up" {
      place = at.center(0, -110, 600, 90), scale = 0, style = "banner", size = 68, color = kit.colors.gold,
      key = "attraction_level_up",
      TweenAnimation {
        autoPlay = false,
        { scale = 1, seconds = 0.3, ease = "OutBack" }, { scale = 1.05, seconds = 0.9 }, { scale = 0, seconds = 0.15 },
      },
    },
    effects.define {
      emitters.flatConfetti { burst = 60, speed = { 500, 1500 }, gravity = 700, life = { 1.2, 2 }, size = { 20, 32 } },
    } "confetti" { position = { 0, LIGHT, 0 } },
    -- What is left of the hatching's last flash.
    effects.define {
      playOnEnable = true,
      emitters.flash { size = 3600, life = 0.4, sizeOverLife = { 1, 0.5, 0.3 }, alphaOverLife = { 1, 0.8, 0 } },
    } "dazzle" { position = { 0, LIGHT, 0 } },
  }
end

return function(name, options)
  local fromEgg = options.fromEgg
  return kit.group(name) {
    EpicElementDetail {
      rarityLooks = each(rarities, function(rarity) return rarity.name .. " look" end),
      newFigureMark = fromEgg and "new mark" or nil,
      onLevelUp = fromEgg and {
        action("level medal", "Restart"), action("level stars", "Play"), action("level up", "Restart"),
        action("confetti", "Play"),
      } or nil,
    },
    kit.group "PopupGroup" {
      active = false,
      each(rarities, look),
      object "FigureStage"(with(STAGE, { springs(0.01) })),
      kit.text "TitleTxt" {
        place = at.center(0, 506, 660, 96), style = "banner", size = 62, wrap = false, springs(0.05),
      },
      progress(fromEgg),
      kit.button "NextAnimBtn" {
        active = fromEgg, place = at.center(0, -544, 380, 104), key = "figures_next", size = 40,
      },
      kit.button "ClosePopupBtn" {
        active = not fromEgg, place = at.center(0, -530, 380, 104), color = "blue", key = "figures_back", size = 40,
      },
      fromEgg and celebration(),
    },
  }
end
