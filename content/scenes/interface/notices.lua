-- For a player who skipped the tutorial: marks over the three constructions that it would have introduced.
local layout = require "lib.layout"
local mark = require "scenes.park.lib.build_mark"

local function notice(name, constructionType, ground, height)
  return object(constructionType .. " notice") {
    position = ground.position,
    mark(name, height, { icon = "upgrade", opens = constructionType }),
  }
end

return object "NotificationBuildConstruction" {
  notice("NotificationTutorialCarParkSkipTut", "CAR_PARK", layout.places.carPark, 5),
  notice("NotificationTutorialTicketSkipTut", "ENTRANCE_TICKETS", layout.places.entrance, 7),
  notice("NotificationConstruction_Game", "ROLLER_COASTER", layout.sectionOf("ROLLER_COASTER").queue, 9),
}
