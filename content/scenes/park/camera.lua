-- The park's camera, with the flight that brings it in from the sea, past the legend pet, on a newly bought island.
local layout = require "lib.layout"

local offset, panning = layout.CAMERA_OFFSET, layout.panning

local function above(x, z)
  return { x + offset[1], offset[2], z + offset[3] }
end

-- The first view, which holds the coaster's lift, drop and loop above the entrance, clear of the quest cards and of
-- the buttons at the sides.
local FIRST_VIEW = { x = 37, z = 16.5, size = 31 }

local pitch = math.deg(math.atan(offset[2], math.sqrt(offset[1] ^ 2 + offset[3] ^ 2)))
local heading = math.deg(math.atan(-offset[1], -offset[3]))

return object "Main Camera" {
  position = above(layout.places.legendPet.x - 6, layout.places.legendPet.z - 5),
  rotation = { pitch, heading, 0 },
  Camera { orthographicSize = FIRST_VIEW.size },
  CameraHandler {
    zoomOutMin = 12, zoomOutMax = 70,
    cameraMinX = panning.south + offset[1], cameraMaxX = panning.north + offset[1],
    cameraMinY = offset[2], cameraMaxY = offset[2],
    cameraMinZ = panning.east + offset[3], cameraMaxZ = panning.west + offset[3],
    startPosition = above(FIRST_VIEW.x, FIRST_VIEW.z),
  },
  TweenAnimation { move = above(FIRST_VIEW.x, FIRST_VIEW.z), seconds = 3.8, ease = "InOutSine", autoPlay = false },
}
