-- The entrance's popup: a list that the game fills with a row for each booth, and the row that builds the next.
local kit = require "lib.kit"
local sheet = require "scenes.interface.lib.sheet"
local at = kit.at

return kit.group "EntranceTicketInfoPopup" {
  EntranceTicketInfoPopup {},
  sheet.sliding {
    color = "purple", icon = "booth", key = "entrance_title",
    sheet.figures({
      { "ticket", "TicketPriceTxt" },
      { "booth", "EntranceTicketsTxt", 160 },
      { "guests", "VisitorTxt", 260 },
    }, sheet.LEVEL_Y + 4),
    kit.panel "booths ground" {
      place = at.fill(sheet.MARGIN, 174, sheet.MARGIN, 146), color = kit.colors.sand,
      kit.hstack "booths to come" {
        place = at.top_strip(148, 108), spacing = 20,
        each(5, function()
          return kit.icon "booth to come" { place = at.size(96), icon = "booth", color = "ffffff38" }
        end),
      },
      kit.list "booths" {
        place = at.fill(0, 2), padding = 8, spacing = 8, names = { content = "ContentUpgradeEntranceTicket" },
      },
    },
    kit.row "new booth row" {
      place = at.bottom_strip(24, 112, sheet.MARGIN), icon = "hammer",
      key = "entrance_build", captionKey = "entrance_build_caption", upperCase = true,
      BuildNewTicketUI {},
      kit.price_button "BuildingBtn" {
        key = "construction_build", icon = "money",
        names = { price = "BuildPriceTxt", caption = "BuildingInfoTxt", max = "MaxBuildPrice" },
        sheet.request("ENTRANCE_TICKETS", "buildNewTicket"),
      },
    },
  },
}
