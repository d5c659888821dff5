-- The collection of figures: a row for each attraction that is built, then those of the whole park.
local detail = require "scenes.interface.figures.detail"
local figures = require "data.lib.figures"
local kit = require "lib.kit"
local tile = require "prefabs.EpicUpgrade.lib.tile"
local at = kit.at

local FOOT = 136
local GROWING = with(at.line(0), { fit = "Height" })

return kit.group "EpicUpgradeInfoPopup" {
  EpicUpgradeInfoPopup {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "collection backdrop" {},
    kit.dialog "collection" {
      place = at.fill(14, 142, 14, 10), color = "purple", icon = "egg", key = "figures_title",
      kit.list "figures" {
        place = at.fill(2, kit.TITLE_HEIGHT + 4, 2, FOOT), spacing = 6,
        rows = {
          kit.vstack "ContentUpgradeEpic" { place = GROWING, spacing = 6 },
          tile.heading("park heading", { key = "figures_whole_park" }),
          kit.grid "park figures" {
            place = GROWING, columns = 3, spacing = tile.SPACING,
            each(figures.park, function(figure) return tile.of(figure.id .. " tile", figure) end),
          },
        },
      },
      kit.image "foot line" { place = at.bottom_strip(FOOT - 4, 4, 4), color = kit.colors.sand },
      kit.button "GetFigureBtn" {
        place = at.bottom(0, 24, 400, 96), icon = "egg", key = "figures_get", size = 34,
        kit.badge "NotificationGetMascots" {},
      },
    },
  },
  detail("DetailEpicGroup", { fromEgg = false }),
}
