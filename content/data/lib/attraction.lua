-- What all attractions have in common: how they level up, gain seats and lengthen their queues.
local curves = require "data.lib.curves"
local DEVELOPMENTS = require "data.lib.developments"
local figures = require "data.lib.figures"
local zoom = require "data.lib.zoom"

-- Each level costs 7% more than the last, and adds a quarter of the first ticket's price.
local LEVEL_PRICE_GROWTH = 1.07
local TICKET_GAIN = 0.25

-- Every vehicle seats four. Seats and queue places cost a multiple of the attraction's first level.
local SEATS_PER_VEHICLE = 4
local FURTHER_VEHICLES = { { level = 15, times = 100 }, { level = 25, times = 250 }, { level = 40, times = 800 } }
-- A guest holds a queue place from the moment of setting off towards it, so a queue must be longer than the seats.
local QUEUE = { first = 10, longest = 24, times = 3, growth = 1.55 }

local function column(rows, name)
  return each(rows, function(row) return row[name] end)
end

local developments = MultiplierData {
  lstIcon = each(DEVELOPMENTS, function() return "icons/check" end),
  lstLevelDevelopment = column(DEVELOPMENTS, "level"),
  lstMultiplier = column(DEVELOPMENTS, "percent"),
}

--- `ride` has the attraction's `kind`, the `name` in its text keys, the `seconds` of a ride, the price to `build` it,
--- and its first `ticket` and `level` prices.
return function(ride)
  return GameInParkData {
    constructionType = ride.kind,
    titleContent = "ride_" .. ride.name,
    duration = ride.seconds,
    priceBuilding = curves.price(ride.build),
    costBase = ride.level,
    rate = LEVEL_PRICE_GROWTH,
    costBaseIncome = ride.ticket,
    rateIncome = ride.ticket * TICKET_GAIN,
    multiplierData = developments,
    seatsDefault = SEATS_PER_VEHICLE,
    amountSeatsUpgrade = SEATS_PER_VEHICLE,
    queueDefault = QUEUE.first,
    amountQueueUpgrade = 1,
    LevelUpgradeData = {
      lstDevelopmentGameInPark = each(DEVELOPMENTS, function(step) return { titlePopup = step.title } end),
      lstPriceUpgradeSeatsData = each(FURTHER_VEHICLES, function(vehicle)
        return { level = vehicle.level, price = curves.price(ride.level * vehicle.times) }
      end),
      lstPriceUpgradeQueue = curves.prices(ride.level * QUEUE.times, QUEUE.growth, QUEUE.longest - QUEUE.first),
    },
    upgradeContent = "ride_upgrade_ticket",
    increaseSeatingContent = "ride_upgrade_seats",
    increaseQueueContent = "ride_upgrade_queue",
    listEpicGameData = each(figures.of[ride.kind], figures.record),
    lstCameraZoomData = zoom(ride.kind),
  }
end
