-- What most scripts begin and end with.
local game = {}

--- Runs frames until the park is there.
function game.await_park()
  wait_until(function() return scene() == "Backup" end, 10)
end

--- Starts in the park as a player who has been through the tutorial; `stored` are further keys of the save.
function game.start(stored)
  store.set("IsTutoriaShowed", 1)
  for key, value in pairs(stored or {}) do store.set(key, value) end
  game.await_park()
end

function game.expect_equal(actual, expected, what)
  if actual == expected then return end
  error(("%s is %s, not %s"):format(what or "the value", tostring(actual), tostring(expected)), 2)
end

--- Fails when an error has been logged, or a text on screen has a fault.
function game.expect_no_faults()
  for _, faults in ipairs { errors(), text_faults() } do
    if #faults > 0 then error(table.concat(faults, "\n"), 2) end
  end
end

return game
