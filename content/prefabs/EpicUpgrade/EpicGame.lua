-- An attraction's row in the collection. Every attraction's three figures have the same kinds and rarities.
local figures = require "data.lib.figures"
local kit = require "lib.kit"
local tile = require "prefabs.EpicUpgrade.lib.tile"
local at = kit.at

return kit.vstack "EpicGame" {
  place = with(at.line(0), { fit = "Height" }), spacing = 4,
  EpicUpgradeGameUI {},
  tile.heading("Title", { localized = true }),
  kit.hstack "tiles" {
    place = at.line(tile.HEIGHT), spacing = tile.SPACING,
    each({ "ReduceCost", "IncreaseProfit", "IncreaseSpeed" }, function(name, index)
      return tile.of(name, figures.of.ROLLER_COASTER[index])
    end),
  },
}
