-- The player's head: what is for sale, and which of it helps most. It goes by the screens and by what the park has
-- looked like lately, and guesses the rest.
local shopping = {}

local RIDES = assets("ListGameInParkData")[1].lstGameInParkContentData
local ISLANDS = assets("IslandData")[1].lstIslandData
local CAR_PARK = assets("CarParkContent")[1]
local ENTRANCE = assets("ListTicketBuildingData")[1]

--- With the sushi stand and the investor, money comes in about this many times as fast as the screens say.
local TAKINGS = 3
--- What costs less than so many minutes of takings is bought without a thought.
local SMALL_CHANGE = 0.1
--- The farthest that the player looks ahead, in minutes.
local HORIZON = 240

--- What the player never buys, to show what it is worth: "parking", "booth", "seats" or "queue".
shopping.neglected = nil

local function stored(key) return store.get(key) or 0 end

function shopping.island() return store.get("CurrentAmountIsland") or 1 end

local function rides_allowed()
  local count = 0
  for island = 1, shopping.island() do count = count + #ISLANDS[island].lstGameInParkAvailable end
  return count
end

--- By what share a level raises the ticket. On the way to a development, each level gets its part of the leap.
local function level_gain(data, level)
  local function ticket(at) return data.costBaseIncome + data.rateIncome * at end
  local gain = ticket(level + 1) / ticket(level) - 1
  for step, development in ipairs(data.multiplierData.lstLevelDevelopment) do
    local steps = development - 1 - level
    if steps > 0 then
      local leap = ticket(level + steps) / ticket(level) * (1 + data.multiplierData.lstMultiplier[step] / 100) - 1
      return math.max(gain, leap * (data.rate - 1) / (data.rate ^ steps - 1))
    end
  end
end

local function list_rides(offer, lately)
  local built, tickets = attractions(), 0
  for _, ride in pairs(built) do tickets = tickets + ride.ticket end

  for number = 1, rides_allowed() do
    local data = RIDES[number]
    local kind = data.constructionType
    local ride, seen = built[kind], lately.rides[kind]
    local function upgrade(what, button, price, gain)
      local place = ("Section %d Collider"):format(number)
      offer { what = what, price = price, gain = gain, place = place, popup = "GameInParkInfoPopup", button = button }
    end
    if ride and seen then
      local share = ride.ticket / tickets
      local gain = level_gain(data, ride.level)
      if gain then upgrade("level", "UpgradeTicketPriceBtn", ride.level_price, share * gain) end

      -- Guests who wait for any ride hold a parking place meanwhile, so a jam costs more than its own tickets.
      local jam = seen.jammed * (share + 0.3)
      local vehicle = data.LevelUpgradeData.lstPriceUpgradeSeatsData[ride.seats // data.amountSeatsUpgrade]
      if vehicle and ride.level + 1 >= vehicle.level then
        upgrade("seats", "IncreaseSeatingBtn", ride.seats_price, (jam + share / 2) * seen.full * 4 / ride.seats)
      end
      if ride.queue_price then
        upgrade("queue", "IncreaseQueueBtn", ride.queue_price, jam * math.min(0.2 + 4 * seen.idle, 1) / ride.places)
      end
    elseif number > 1 and stored("IsGameBuiled" .. kind) == 0 then
      offer {
        what = "attraction", price = tonumber(data.priceBuilding), gain = 2,
        place = "BuildNewGameBtn", list = "ContentListGameInPark", row = number, button = "BuildNewGameBtn",
      }
      return
    end
  end
end

local function list_entrance(offer, lately)
  local open = booths()
  local gain = lately.booth_lines ^ 2 / #open
  for number, booth in ipairs(open) do
    if booth.level + 1 < ENTRANCE.lstTicketBuilding[number].MaxLevel then
      offer {
        what = "booth level", price = booth.level_price, gain = gain / 30,
        place = "Ticket Collider", list = "ContentUpgradeEntranceTicket", row = number, button = "UpgradeBtn",
      }
    end
  end
  local booth = ENTRANCE.lstTicketBuilding[#open + 1]
  if booth then
    offer {
      what = "booth", price = booth.PriceBuild, gain = gain,
      place = "Ticket Collider", popup = "EntranceTicketInfoPopup", button = "BuildingBtn",
    }
  end
end

local function list_car_park(offer, lately)
  local function upgrade(what, button, price, gain)
    offer {
      what = what, price = price, gain = gain, place = "Car park Collider", popup = "ParkingInfoPopup", button = button,
    }
  end
  local state = park()
  if state.car_park_level + 1 < #CAR_PARK.lstCarEntranceDataUpgrade then
    local places = CAR_PARK.defaultSlot + CAR_PARK.amountSlotUpgrade * state.car_park_level
    -- More guests are no help while those who come are being turned away.
    local room = math.max(1 - lately.angry / 0.2, 0) * (0.1 + lately.car_park_full)
    upgrade("parking", "UpgradeParkingSpaceBtn", state.car_park_price, room * CAR_PARK.amountSlotUpgrade / places)
  end
  local fee = 60 * CAR_PARK.baseIncome / state.income
  if stored("IsUpgradeSecurityCamera") == 0 then
    upgrade("security", "UpgradeSecurityCamera", CAR_PARK.securityCameraPrice, fee)
  elseif stored("IsUpgradeSecurityGuard") == 0 then
    upgrade("security", "UpgradeSecurityGuard", CAR_PARK.guardCameraPrice, 3 * fee)
  end
end

--- Everything that can be bought and does something. `gain` is the share by which it should raise the income.
function shopping.for_sale(lately)
  local purchases = {}
  local function offer(purchase)
    if not (shopping.neglected and purchase.what:find(shopping.neglected, 1, true)) then
      table.insert(purchases, purchase)
    end
  end
  for _, list in ipairs { list_rides, list_entrance, list_car_park } do
    list(offer, lately)
  end
  return purchases
end

--- The purchase to make now, or nil to save up. The next island is bought as soon as it can be; until then, whatever
--- pays for itself soonest, unless the island would come first. `place` is the popup that is open.
function shopping.choose(purchases, place)
  local state, cash = park(), money()
  if state.island_price and cash >= state.island_price then
    return {
      what = "island", price = state.island_price,
      place = "OpenIslandBtn", list = "ContentListIsland", row = shopping.island() + 1, button = "OpenNewIslandBtn",
    }
  end

  local takings = TAKINGS * state.income
  local horizon = math.min(((state.island_price or math.huge) - cash) / takings, HORIZON)
  local best, soonest, trifle = nil, math.huge, nil
  for _, purchase in ipairs(purchases) do
    local payback = purchase.price / (purchase.gain * takings)
    local minutes = payback * (purchase.place == place and 0.5 or 1) + math.max(purchase.price - cash, 0) / takings
    local is_worth_it = payback < horizon or purchase.what == "attraction"
    if is_worth_it and minutes < soonest then best, soonest = purchase, minutes end

    local is_trifle = purchase.price < math.min(cash, SMALL_CHANGE * takings) and purchase.gain > 0
    if is_trifle and (not trifle or purchase.place == place) then trifle = purchase end
  end
  if trifle and trifle.place == place then return trifle end
  return best and best.price <= cash and best or trifle
end

return shopping
