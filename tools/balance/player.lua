-- A sensible, attentive player, who gets no gifts and only taps: claims quests, takes offers, keeps a campaign
-- running, hatches eggs and buys what helps most.
local screens = require "screens"
local shopping = require "shopping"
local tutorial = require "lib.tutorial"
local Watch = require "watch"

local player = {}

local MACHINES = assets("EpicMachineData")[1].lstMachineData
--- The seconds between two looks at the prices, and the most that are spent shopping before a look at the rest.
local IDLE, SPREE = 3, 15
local FLIGHT, COVER = 3.5, 4
local MOST_REFUSALS = 20

local function await_park()
  wait_until(function() return scene() == "Backup" end, 10)
  wait(COVER)
end

--- Plays the tutorial on a fresh save, and gives its minutes.
function player.begin()
  wait_until(function() return scene() == "Backup" end, 10)
  tutorial.follow(tutorial.is_finished)
  wait(1)
  return now() / 60
end

--- Starts from the keys of a save.
function player.resume(save)
  for key, value in pairs(save) do store.set(key, value) end
  await_park()
end

local function pass(watch, seconds)
  for left = seconds, 0.01, -1 do
    wait(math.min(left, 1))
    watch:sample()
  end
end

--- The first machines are the cheap ones; from the third island on the player saves for the dear one.
local function hatch_eggs(watch)
  local kind = shopping.island() < 3 and 1 or 2
  local before = gold()
  if before < MACHINES[kind].price then return end
  screens.hatch(kind == 1 and "Normal" or "Special", function(seconds) pass(watch, seconds) end)
  watch:note_busy()
  if gold() == before then return end
  watch:note_purchase("eggs", 0)
  watch.figures.first_eggs = watch.figures.first_eggs or watch:minutes()
end

--- Buys until nothing is worth it, or it is time to look round. Gives the island's purchase when that is next.
local function shop(watch)
  local stop = now() + SPREE
  repeat
    local purchases = shopping.for_sale(watch.lately)
    watch:note_prices(purchases)
    local purchase = shopping.choose(purchases, screens.place)
    if not purchase or purchase.what == "island" then
      screens.close()
      if not purchase then pass(watch, IDLE) end
      return purchase
    end
    if not screens.buy(purchase) then
      watch.refusals = (watch.refusals or 0) + 1
      assert(watch.refusals < MOST_REFUSALS, ("cannot buy a %s at %s"):format(purchase.what, purchase.place))
      return screens.close()
    end
    watch.refusals = 0
    watch:note_purchase(purchase.what, purchase.price)
    watch:sample()
    if purchase.what == "attraction" then
      screens.place = nil
      return pass(watch, FLIGHT)
    end
  until now() > stop
end

--- Plays until the next island is bought and loaded, or for `minutes` at most. Gives the island's figures, and whether
--- the player has moved on. `on_round(watch)` is called every few seconds.
function player.play_island(minutes, on_round)
  local watch = Watch.new()
  while watch:minutes() < minutes do
    watch:sample()
    screens.answer_dialogs()
    watch:book(screens.take_offers() + screens.claim_quests())
    screens.advertise()
    hatch_eggs(watch)
    if on_round then on_round(watch) end

    local island = shop(watch)
    if island then
      screens.answer_dialogs()
      local figures = watch:summary()
      figures.longest_saving = math.max(figures.longest_saving, now() - watch.did_buy)
      if screens.buy(island) then
        screens.place = nil
        wait(1)
        await_park()
        return figures, true
      end
    end
  end
  return watch:summary(), false
end

return player
