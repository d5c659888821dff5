-- The car park's popup: more places, a camera and a guard.
local kit = require "lib.kit"
local sheet = require "scenes.interface.lib.sheet"

local function security(kind, icon, max)
  local name = "Security" .. kind
  return kit.row(name .. " row") {
    icon = icon, key = "car_park_" .. icon, captionKey = "car_park_" .. icon .. "_caption", upperCase = true,
    kit.price_button("Upgrade" .. name) {
      key = "construction_buy", maxKey = "construction_bought",
      names = { price = name .. "PriceTxt", caption = "Upgrade" .. name .. "InfoTxt", max = max },
      sheet.request("CAR_PARK", "security" .. kind),
    },
  }
end

return kit.group "ParkingInfoPopup" {
  CarParkInfoPopup {},
  sheet.sliding {
    color = "blue", icon = "car", key = "car_park_title",
    sheet.level { level = "CurrentLevel", goal = "MaxLevel", color = "blue" },
    sheet.figures {
      { "money", "PriceTxt", 196 },
      { "car", "OccupiedTxt" },
      { "parking", "ParkingSpaceTxt" },
      { "speed", "CarEntranceTxt", 176 },
    },
    sheet.purchases {
      kit.row "places row" {
        icon = "parking", key = "car_park_places", captionKey = "car_park_places_caption", upperCase = true,
        names = { title = "TitleIncreaseParkingSpace" },
        kit.price_button "UpgradeParkingSpaceBtn" {
          names = { price = "ParkingSpacePriceTxt", caption = "UpgradeParkingSpaceInfoTxt", max = "MaxSpaceObj" },
          sheet.request("CAR_PARK", "parkingSpace"),
        },
      },
      security("Camera", "camera", "MaxSecurityObj"),
      security("Guard", "guard", "MaxGuardObj"),
    },
    kit.group "income sparkle" {
      place = kit.at.top_left(sheet.MARGIN, sheet.FIGURES_Y, 196, 60),
      sheet.sparkle "Price",
    },
  },
}
