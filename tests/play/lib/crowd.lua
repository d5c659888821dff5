-- Filling the park with guests, and seeing them all off again.
local crowd = {}

--- Seconds between two cars: so few that the basement fills too, and so many that the park empties.
local RUSH, LULL = 1.0, 1500.0
--- Riders wait beyond this x for their turn at the exit.
local FAR_AWAY = 900

function crowd.rush() send("TimeSpawnCarChange", RUSH) end

function crowd.describe(mover)
  local at = mover.position
  return ("%s is %s at %.1f, %.1f, %.1f"):format(mover.name, at.x > FAR_AWAY and "lost" or "stuck", at.x, at.y, at.z)
end

--- Fails unless each of those attractions sells a ticket while `play` runs.
function crowd.expect_sales(kinds, play)
  local before = {}
  for _, kind in ipairs(kinds) do before[kind] = sent("BuyTicket_" .. kind) end
  play()
  for _, kind in ipairs(kinds) do assert(sent("BuyTicket_" .. kind) > before[kind], kind .. " sells no tickets") end
end

--- Stops the cars. Whoever is stuck anywhere, or was left far away, never goes home.
function crowd.expect_everyone_to_leave()
  local function straggler() return find_all("Guest")[1] or find_all("Car")[1] end
  for _ = 1, LULL // 10 - 1 do
    -- Again and again, since the end of a campaign sets the interval too.
    send("TimeSpawnCarChange", LULL)
    wait(10)
    if not straggler() then return end
  end
  error(crowd.describe(straggler()), 2)
end

return crowd
