-- The stored keys of parks that are less than full, for `game.start`.
local full_park = require "lib.full_park"

local saves = {}

--- The kinds of the attractions, in building order.
function saves.kinds()
  local kinds = {}
  for _, ride in ipairs(assets("ListGameInParkData")[1].lstGameInParkContentData) do
    table.insert(kinds, ride.constructionType)
  end
  return kinds
end

--- The full park, but for the counts `islands`, `rides` and `booths`, and the levels `parking`, `booth`, `level`,
--- `seats` and `queue`.
function saves.park(less)
  local save = full_park()
  local function lower(key, to, exists) save[key] = exists ~= false and (to or save[key]) or nil end
  lower("CurrentAmountIsland", less.islands)
  lower("CurrentParkSpacing", less.parking)
  for booth = 0, save.CurrentAmountEntranceTicket - 1 do
    lower("LevelTicket" .. booth, less.booth, booth < (less.booths or math.huge))
  end
  lower("CurrentAmountEntranceTicket", less.booths)
  for place, kind in ipairs(saves.kinds()) do
    local isBuilt = place <= (less.rides or math.huge)
    lower("IsGameBuiled" .. kind, 1, isBuilt)
    lower("LevelTicketPrice" .. kind, less.level, isBuilt)
    lower("LevelSeat" .. kind, less.seats, isBuilt)
    lower("AmoutQueue" .. kind, less.queue, isBuilt)
  end
  return save
end

--- On the second island, a few upgrades away from new models and from the basement, and yet to rate the game.
function saves.middle()
  local save = saves.park {
    islands = 2, rides = 3, level = 22, seats = 1, queue = 3, parking = 4, booths = 3, booth = 5,
  }
  save.IsRated, save.CurrentLevelRestroom, save.CurrentToilet = 0, 1, 1
  return save
end

return saves
