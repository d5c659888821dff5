-- The restroom's popup: its level and its toilets.
local kit = require "lib.kit"
local sheet = require "scenes.interface.lib.sheet"

--- The game tints the button, green or grey. At the last level it hides the caption and writes "max" for the price.
local function purchase(icon, flag, button, parts)
  return kit.row(icon .. " row") {
    icon = icon, key = "restroom_" .. icon, captionKey = "restroom_" .. icon .. "_caption", upperCase = true,
    kit.price_button(button) {
      color = "white", greysOut = false, icon = "money", iconInCaption = true, names = parts,
      sheet.request("RESTROOM", flag),
    },
  }
end

return kit.group "RestroomInfoPopup" {
  RestroomInfoPopup {},
  -- Keeps the display's buttons from being pressed under the sheet; a tap on it closes the sheet.
  kit.backdrop "BgClosePopup" { active = false, color = kit.colors.clear },
  kit.sheet "PopupGroup" {
    place = sheet.place(516), active = false, color = "teal", icon = "toilet", key = "restroom_title",
    sheet.level { level = "CurrentLevelTxt", goal = "MaxLevelTxt", color = "teal" },
    sheet.figures { { "toilet", "RestroomTxt" }, { "clock", "DurationTxt" } },
    sheet.purchases {
      purchase("sparkle", "reduceTime", "UpgradeRestroomBtn",
        { price = "UpgradeRestroomPriceTxt", caption = "UpgradeRestroomInfoTxt" }),
      purchase("toilet", "seating", "BuildToletBtn", { price = "BuildToletPriceTxt", caption = "BuyToletInfoTxt" }),
    },
  },
}
