-- The ticket booths. The tutorial leaves the player at least 650 for the second.
local zoom = require "data.lib.zoom"

-- The price to build each, and that of its first level.
local BOOTHS = {
  { build = 0,    level = 40 },
  { build = 500,  level = 50 },
  { build = 6e4,  level = 2000 },
  { build = 5e7,  level = 2e6 },
  { build = 5e10, level = 5e9 },
  { build = 1e15, level = 1e14 },
}

return ListTicketBuildingData {
  maxLineTicketEntrance = #BOOTHS,
  incomeBase = 2,
  maxQueue = 8,
  lstTicketBuilding = each(BOOTHS, function(booth)
    return TicketBuildingData {
      PriceBuild = booth.build, CostBase = booth.level, Rate = 3, MaxLevel = 9, BaseTime = 7,
    }
  end),
  lstCameraZoomData = zoom "ENTRANCE_TICKETS",
}
