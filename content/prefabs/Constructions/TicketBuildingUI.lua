-- One booth's row in the entrance's popup.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

local function status(name, key, color)
  return kit.panel(name) {
    active = false, color = colors.faces[color], radius = 17, catchesTaps = false,
    kit.text "status label" { place = at.fill(6, 0), style = "label", on = color, size = 21, key = key, wrap = false },
  }
end

return kit.panel "TicketBuildingUI" {
  place = at.line(124),
  TicketBuildingUI {},
  kit.tile "booth tile" {
    place = at.left(12, 0, 88), icon = "booth", names = { icon = "TicketStateImg" },
    kit.text "IndexBuildingTxt" {
      place = at.bottom_left(-8, -10, 50, 36), style = "label", on = "purple", wrap = false,
    },
  },
  kit.text "LevelBuildingTxt" {
    place = at.top_strip(6, 38, 114, 216), style = "heading", align = "Left", localized = true,
  },
  kit.text "UserAttendedInfo" {
    place = at.top_strip(43, 32, 114, 216), style = "caption", align = "Left", localized = true, wrap = false,
  },
  kit.group "line" {
    place = at.bottom_strip(11, 34, 114, 216),
    kit.icon "line icon" { place = at.left(0, 0, 34), icon = "queue" },
    kit.text "PeopleInQueueTxt" { place = at.left(38, 0, 40, 34), text = "0", align = "Left" },
    kit.group "status" {
      place = at.left(76, 0, 190, 34),
      status("GoodStatus", "booth_good", "green"),
      status("NormalStatus", "booth_normal", "orange"),
      status("OverLoadStatus", "booth_overloaded", "red"),
    },
  },
  kit.price_button "UpgradeBtn" {
    icon = "money", names = { price = "UpgradePriceTxt", caption = "UpgradePriceInfoTxt", max = "MaxObj" },
  },
}
