-- A figure's tile in the collection, and the level bar that it shares with the figure's detail.
local kit = require "lib.kit"
local rarities = require "lib.rarities"
local at = kit.at

local tile = { WIDTH = 212, HEIGHT = 300, SPACING = 10 }

--- The game sizes the fill, which is 40 wide when it is empty: the medal with the level covers that much.
function tile.level_bar(place, look)
  return kit.panel "level bar" {
    place = place, color = look.track, radius = 20, catchesTaps = false,
    kit.image "BgFillAmountProcessImg" { place = at.left(0, 0, 40), sprite = "skins/bar", color = look.fill },
    kit.text "TargetProcessTxt" { place = at.fill(44, -4, 8, -2), style = "label", size = look.size, wrap = false },
    kit.panel "level medal" {
      place = at.left(46 - look.medal, 0, look.medal), color = kit.colors.ink, radius = look.medal / 2,
      catchesTaps = false,
      kit.panel "medal face" { place = at.fill(4), color = look.fill, radius = look.medal / 2, catchesTaps = false },
      kit.text "CurLevelTxt" { style = "label", size = look.medal * 0.56 },
      look.onMedal,
    },
  }
end

--- `figure` has a `kind` and a `rarity`.
function tile.of(name, figure)
  local rarity = rarities[figure.rarity]
  local face = kit.colors.faces[rarity.face]
  return kit.panel(name) {
    place = at.size(tile.WIDTH, tile.HEIGHT), color = face,
    EpicUpgradeUI { epicType = figure.kind, figureType = figure.rarity },
    kit.panel "tile face" { place = at.fill(4, 44, 4, 6), color = rarity.card, radius = 20 },
    kit.text "NameTxt" {
      place = at.top_strip(2, 40, 2), style = "label", on = rarity.face, size = 23, localized = true,
    },
    kit.image "tile glow" { place = at.center(0, 24, 200), sprite = "effects/glow" },
    kit.image "Bg" {
      place = at.center(0, 24, 160), Button {},
      -- The whole tile can be tapped.
      kit.image "tile reach" {
        place = at.center(0, -24, tile.WIDTH, tile.HEIGHT), color = kit.colors.clear, catchesTaps = true,
      },
    },
    tile.level_bar(at.bottom(5, 50, 170, 40), { track = "2b2d5c38", fill = face, medal = 56, size = 23 }),
    kit.text "StatusInfoTxt" { place = at.bottom_strip(10, 38, 10), size = 26, icons = "figures", wrap = false },
  }
end

--- The words above a group of tiles.
function tile.heading(name, words)
  return kit.text(name)(with({ place = at.line(44), style = "heading", align = "Left" }, words))
end

return tile
