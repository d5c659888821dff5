-- The park's three incomes at a glance, below the money counter.
local kit = require "lib.kit"
local at = kit.at

local function line(name, icon, key)
  return kit.group "income line" {
    place = at.line(52),
    kit.icon "line icon" { place = at.left(0, 0, 44), icon = icon },
    kit.text "line label" { place = at.fill(56, 2, 190, 2), key = key, align = "Left" },
    kit.text(name) { place = at.right(0, 0, 184, 44), color = kit.colors.leaf, align = "Right", wrap = false },
  }
end

return kit.group "ShortStatsInfoPopup" {
  ShortStatsInfoPopup {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "BgEvent" { color = kit.colors.clear, Button { presses = false } },
    kit.panel "incomes rim" {
      place = at.top_left(13, 267, 466, 194), color = kit.colors.smoke, radius = 27, catchesTaps = false,
    },
    kit.image "incomes tail" {
      place = with(at.top_left(112, 260, 32, 16), { pivot = 0.5 }), sprite = "skins/tail", color = kit.colors.smoke,
      rotation = { 0, 0, 180 },
    },
    kit.card "incomes" {
      place = at.top_left(16, 270, 460, 194), catchesTaps = false,
      Layout { spacing = 2, padding = { 18, 12, 18, 22 } },
      line("AttractionsIncomeTxt", "ticket", "stats_rides"),
      line("EntranceTicketIncomeTxt", "booth", "stats_entrance"),
      line("ParkingIncomeTxt", "car", "stats_parking"),
    },
  },
}
