-- The tutorial's stage in the park: its first visitor, and the notices over what it introduces.
local carPark = require "data.car_park"
local footpaths = require "scenes.park.lib.footpaths"
local layout = require "lib.layout"
local tapSign = require "lib.tap_sign"

local places = layout.places
local NOTICE_HEIGHT = 11

--- The camera may glide to a notice, so it stands on the ground and its sign floats above it.
local function notice(name, position)
  return object(name) {
    position = position, active = false,
    tapSign("Sign", "icons/upgrade", { position = { 0, NOTICE_HEIGHT, 0 } }),
  }
end

return {
  object "TutorialManager" {
    TutorialManager {
      carTutorialPosition = "Car spawn",
      -- The car takes the last of the first places.
      nodeIDOfGuestWhenCarStop = footpaths:id("kerb " .. carPark.defaultSlot + 1),
      nodeIDOfTicketBooth = footpaths:id "section 1 till",
      posSpawnGuest = "Crowd",
    },
    object "Crowd" { position = { places.shuttleStop.south - 1.5, 0, places.shuttleStop.east - 3 } },
  },
  object "TutorialUIController" {
    TutorialUIController {},
    notice("NotificationTutorialGame", layout.sectionOf("ROLLER_COASTER").position),
    notice("NotificationTutorialCarPark", places.carPark.position),
    notice("NotificationTutorialTicket", { places.entrance.north - 2, 0, 0 }),
    notice("NotificationTutorialSushi", places.sushiStand.position),
    object "NotificationTutorialCameraShoot" { position = { places.sushiStand.x + 2, 0, places.sushiStand.z + 1 } },
  },
}
