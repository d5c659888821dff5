-- Plays a grown park on the first island and takes the raw pictures of the README into the folder arg[1].
package.path = arg[0]:gsub("tools/pictures/take.lua$", "tests/play/?.lua;") .. package.path
local game = require "lib.game"
local saves = require "lib.saves"

local function take(name, options) screenshot(("%s/%s.png"):format(arg[1], name), options) end

local save = saves.park { islands = 1, rides = 3, level = 120, parking = 12, booths = 5 }
save.TotalGold, save.TotalMoney = 640, "1250000"
game.begin_play(save)
send("TimeSpawnCarChange", 2.0)
wait(150)

take("park", { at = { 26, 0, 18 }, size = 38, interface = false, width = 1600, height = 900 })
take("screen-1")
for frame = 1, 60 do
  take(("frame-%02d"):format(frame), { at = { 33, 0, 19 }, size = 19, interface = false, width = 560, height = 400 })
  frames(5)
end

for index, screen in ipairs { "WHEEL", "MANAGERMENT", "SHOP" } do
  send("OpenPopupConstruction_", screen)
  wait(2)
  take("screen-" .. index + 1)
  send("CloseAllPopup")
  wait(1)
end
