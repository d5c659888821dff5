-- The car park's barrier, and the watch tower and the guard that can be bought for it.
local dressing = require "scenes.park.lib.dressing"
local graph = require "lib.graph"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local roads = require "scenes.park.lib.roads"

local BARRIER_Z = layout.places.carPark.west + 0.8
local LEFT_POST, RIGHT_POST, RAISED = roads.MIDDLE, roads.IN - 1.8, 85
local BEAT = layout.area(-18, 26.6, -14.8, 38)

ground.take(BEAT)
ground.take(layout.area(-30, BARRIER_Z - 1, -27, BARRIER_Z + 3))

local beat = graph.new()
beat:node("kerb", { BEAT.south, 0, BEAT.east })
beat:node("verge", { BEAT.south, 0, BEAT.west })
beat:node("lawn", { BEAT.north, 0, BEAT.west - 3 })
beat:node("corner", { BEAT.north, 0, BEAT.east })
beat:line { "corner", "kerb", "verge", "lawn" }

local function arm(name, x, heading)
  return {
    dressing.put("way_in/car_park/barrier_post", x, BARRIER_Z),
    object(name) { position = { x, 1.1, BARRIER_Z - 0.35 }, rotation = heading, model "way_in/car_park/barrier_arm" },
  }
end

return object "Security" {
  beat:object("Guard's beat", SecurityPath {}),
  CarParkSecurityBarrier {
    securityMan = "Guard", watchTower = "Watch tower", barrierArms = { "Right arm", "Left arm" },
    originRotationFirst = { 0, 0, 0 }, endValueFirst = { 0, 0, RAISED },
    originRotationSecond = { 0, 180, 0 }, endValueSecond = { 0, 180, RAISED },
  },
  EventUpgradeCamera { upgradeCameraEvent = { action(".", "ActiveWatchTower") } },
  EventUpgradeSecurityCarParking { upgradeSecurityCarParkingEvent = { action(".", "ActiveSecurityMan") } },
  arm("Right arm", RIGHT_POST, 0), arm("Left arm", LEFT_POST, 180),
  dressing.put("way_in/car_park/gatehouse", -28.3, BARRIER_Z + 0.8),
  dressing.all {
    { "plants/flowers/red", -16.6, 28 }, { "plants/flowers/yellow", -16.6, 33.6 }, { "plants/bushes/white", -13.4, 33 },
  },
  object "Watch tower" {
    position = { -15.9, 0, 30.5 }, rotation = dressing.SOUTH,
    model "way_in/car_park/watch_tower",
    animate(Clip { seconds = 7, swing("camera", { 0, 65, 0 }) }),
  },
  object "Guard" {
    position = beat:position "kerb",
    SecurityMan { MAX_SPEED = 2.2 },
    RandomGraphWalk { abstractMovingObject = ".", delayNextNode = 0 },
    model "people/staff/guard",
    animate("people/walk", { speed = 0.65 }),
  },
}
