-- Plays the park in which everything is bought until it holds `arg[1]` guests; with 0, only until it is loaded.
package.path = arg[0]:gsub("benchmarks/full_park.lua$", "tests/play/?.lua")
local game = require "lib.game"
local save = require "lib.full_park"()

-- Every figure, so that the paddocks are full of pets.
for _, ride in ipairs(assets "GameInParkData") do
  for _, figure in ipairs(ride.listEpicGameData) do
    save["EpicFragments" .. figure.epicType .. ride.constructionType] = figure.lstFragment[1]
  end
end

local wanted = tonumber(arg[1])
if wanted == 0 then return game.load(save) end

game.begin_play(save)
-- As during a marketing campaign.
send("TimeSpawnCarChange", 1.5)
for _ = 1, 3600 do
  if #find_all "Guest" >= wanted then return end
  wait(1)
end
error(("the park holds %d guests, not %d"):format(#find_all "Guest", wanted))
