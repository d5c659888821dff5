-- What most scripts begin and end with.
local game = {}

--- Runs frames until the park is there.
function game.await_park()
  wait_until(function() return scene() == "Backup" end, 10)
end

--- Loads the park of a player who has been through the tutorial; `stored` are further keys of the save.
function game.load(stored)
  store.set("IsTutoriaShowed", 1)
  store.set("IsTutoriaBuildNewGameShowed", 1)
  store.set("IsTutoriaBuildNewIslandShowed", 1)
  for key, value in pairs(stored or {}) do store.set(key, value) end
  game.await_park()
end

--- Leaves the park for the loading scene, as a return without network does. The store is read again after it.
function game.leave_park()
  set_online(false)
  suspend(0)
  set_online(true)
  wait_until(function() return scene() == "Loading" end, 1)
end

--- Declines the offline offer, which stands in front of the park at every start, without waiting for the cover to lift.
function game.pass_offline_offer()
  wait_until(function() return find("Dialog").visible end, 1)
  frames(1)
  send("CloseAllPopup")
end

--- Loads the park and gets past the offline offer.
function game.start(stored)
  game.load(stored)
  game.pass_offline_offer()
end

--- Starts as a player would: waits for the cover to lift, and taps the offer away.
function game.begin_play(stored)
  game.load(stored)
  wait(3.2)
  tap("Dialog/NoBtn")
  wait(0.5)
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

--- Fails when the park's slots, counters and stored levels disagree for longer than an upgrade takes to show.
function game.expect_the_park_to_add_up()
  for _ = 1, 10 do
    if #park_faults() == 0 or time_scale() == 0 then return end
    wait(0.5)
  end
  error(table.concat(park_faults(), "\n"), 2)
end

return game
