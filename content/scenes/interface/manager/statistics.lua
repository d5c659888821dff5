-- The statistics tab. The game adds a row for each attraction below these.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

local function heading(key)
  return kit.text(key) { place = at.line(36), key = key, style = "heading", size = 27, align = "Left" }
end

local function earnings(name, icon, key)
  return kit.group "earnings line" {
    place = at.line(56),
    kit.icon "line icon" { place = at.left(0, 0, 48), icon = icon },
    kit.text "line label" { place = at.fill(62, 2, 320, 2), key = key, size = 26, align = "Left" },
    kit.text(name) { place = at.right(4, 0, 310, 48), size = 27, color = colors.leaf, align = "Right", wrap = false },
  }
end

--- With `background`, the game tints the value's ground by how full the place is.
local function gauge(name, icon, key, background)
  return kit.panel "gauge" {
    place = at.line(96),
    kit.tile "gauge tile" { place = at.left(10, 0, 76), icon = icon },
    kit.text "gauge label" { place = at.top_strip(6, 34, 96, 10), key = key, style = "caption", align = "Left" },
    kit.panel(background or "gauge ground") {
      place = at.bottom_strip(10, 44, 96, 12), color = colors.sand, radius = 16,
      kit.text(name) { place = at.fill(8, 0), size = 27, color = background and colors.white, wrap = false },
    },
  }
end

local function pair(left, right) return kit.hstack "gauges" { place = at.line(96), left, right } end

return kit.list "statistics" {
  spacing = 10, padding = { 18, 6 }, names = { content = "ContentGameInParkStats" },
  rows = {
    heading "stats_earnings",
    kit.panel "earnings" {
      place = at.line(192),
      Layout { spacing = 2, padding = { 16, 10 } },
      earnings("AttractionEarningsTxt", "ticket", "stats_rides"),
      earnings("EntranceFeeEarningsTxt", "booth", "stats_entrance"),
      earnings("ParkingSpaceEarningsTxt", "car", "stats_parking"),
    },
    heading "stats_visitors",
    pair(gauge("VisitorRateTxt", "guests", "stats_visitor_rate"),
         gauge("AttractionRideCapacityTxt", "seat", "stats_seats")),
    pair(gauge("QueuesTxt", "queue", "stats_queues", "BgQueuesImg"),
         gauge("FreeParkingSpacesTxt", "parking", "stats_free_parking", "BgFreeParkingSpacesImg")),
    heading "stats_rides",
  },
}
