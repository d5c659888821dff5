-- The seven islands in buying order. Each adds its percent to every income, on top of those before it.
local attractions = require("data.attractions").lstGameInParkContentData
local postcard = require "models.islands.lib.postcard"

--- Cuts off the margin that a portrait leaves round its model.
local CROP = 1.08

-- `rides` are places in the list of attractions. The prices aim at about 40, 75, 105, 170, 260 and 380 minutes of play
-- on the island before.
local ISLANDS = {
  { name = "cove",    percent = 0,   price = 0,      rides = { 1, 2, 3 } },
  { name = "frost",   percent = 100, price = 1.8e8,  rides = { 4 } },
  { name = "amber",   percent = 150, price = 1.5e10, rides = { 5 } },
  { name = "blossom", percent = 200, price = 1.6e12, rides = { 6 } },
  { name = "aurora",  percent = 250, price = 2.4e14, rides = { 7 } },
  { name = "ember",   percent = 300, price = 3.8e16, rides = { 8 } },
  { name = "comet",   percent = 400, price = 6.5e18, rides = { 9 } },
}

local income = 1

return IslandData {
  lstIslandData = each(ISLANDS, function(island)
    income = income * (1 + island.percent / 100)
    return {
      icon = portrait {
        model = "islands/postcards/" .. island.name, view = { 0, 0, 0 }, zoom = CROP, size = postcard.SIZE,
      },
      title = "island_" .. island.name,
      -- Shown untranslated: how many times the first island's income this one earns.
      content = string.format("<sprite=0> x%d", math.floor(income)),
      multiplier = island.percent,
      price = island.price,
      lstGameInParkAvailable = each(island.rides, function(place) return attractions[place] end),
    }
  end),
}
