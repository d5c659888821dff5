-- The ticket booths. The tutorial leaves the player at least 650 for the second.
local zoom = require "data.lib.zoom"

-- The price to build each, and that of its first level.
local BOOTHS = {
  { build = 0,    level = 40 },
  { build = 500,  level = 50 },
  { build = 6e4,  level = 6000 },
  { build = 5e7,  level = 5e6 },
  { build = 2e11, level = 2e10 },
  { build = 1e15, level = 1e14 },
}

return ListTicketBuildingData {
  maxLineTicketEntrance = #BOOTHS,
  incomeBase = 2,
  maxQueue = 8,
  lstTicketBuilding = each(BOOTHS, function(booth)
    return TicketBuildingData {
      PriceBuild = booth.build, CostBase = booth.level, Rate = 1.6, MaxLevel = 25, BaseTime = 8,
    }
  end),
  lstCameraZoomData = zoom "ENTRANCE_TICKETS",
}
