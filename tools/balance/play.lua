-- Plays the game and measures it (docs/balance.md).
--
--   playtest --fps 20 --seed 1 tools/balance/play.lua FOLDER [FIRST [LAST [NEGLECTED]]]
--
-- Plays the islands FIRST to LAST, all by default, and leaves their figures and saves in FOLDER. A play that starts
-- after the first island takes its save from there. NEGLECTED is something never to buy:
-- parking, booth, seats or queue.
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
package.path = package.path .. ";" .. here .. "../../tests/play/?.lua"

local files = require "files"
local player = require "player"

local ISLANDS = #assets("IslandData")[1].lstIslandData
--- The minutes after which the player gives up an island, and those spent on the last, which has no end.
local PATIENCE, ENCORE = 12 * 60, 6 * 60

local folder = assert(arg[1], "name a folder for the results")
local first, last = tonumber(arg[2] or 1), tonumber(arg[3] or ISLANDS)
require("shopping").neglected = arg[4]

local tutorial_minutes
if first == 1 then
  tutorial_minutes = player.begin()
else
  player.resume(assert(files.read(files.save(folder, first)), "no play has come to that island yet"))
end

local reported = 0
local function report_progress(watch)
  local window = watch.figures.windows[#watch.figures.windows]
  if not window or window == reported then return end
  reported = window
  print(("%6.1f min  shown %.3g  earned %.3g  money %.3g  gold %d  guests %.0f  angry %.0f%%"):format(
    window.minute, window.shown, window.earned, money(), gold(), window.guests, 100 * watch.lately.angry))
  io.stdout:flush()
end

for island = first, last do
  print("Island " .. island)
  local figures, moved_on = player.play_island(island < ISLANDS and PATIENCE or ENCORE, report_progress)
  print(("Played for %.0f minutes"):format(figures.minutes))
  figures.tutorial_minutes, figures.errors = island == 1 and tutorial_minutes or nil, errors()
  files.write(files.figures(folder, island), figures)
  if island < ISLANDS then
    assert(moved_on, "the next island is out of reach")
    files.write(files.save(folder, island + 1), store.all())
  end
end
