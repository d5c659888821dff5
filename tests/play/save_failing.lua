-- While the save cannot be written, a notice over the park says since when, in every language, and goes once writing
-- works again. What was kept in memory meanwhile is then written.
-- options: --fps 10
-- run: English
-- run: German --language German
-- run: French --language French
-- run: Spanish --language Spanish
-- run: Italian --language Italian
-- run: Portuguese --language Portuguese
-- run: Dutch --language Dutch
-- run: Polish --language Polish
-- run: Russian --language Russian
-- run: Japanese --language Japanese
-- run: Chinese --language Chinese
-- run: Thai --language Thai
-- run: Vietnamese --language Vietnamese
local game = require "lib.game"

local function notice() return find "save failing banner" end

game.begin_play()
set_disk_full(true)
local coins = gold() + 1
set_gold(coins)
wait(3)
assert(not notice().visible, "one failed write brought the notice at once")
wait(3)
assert(notice().visible, "there is no notice")
local text = find("SaveFailingTxt").text
assert(text:find("12:00", 1, true), "the notice does not say since when: " .. text)
local faults = text_faults()
assert(#faults == 0, faults[1])
wait(60)
assert(notice().visible, "the notice went while writing still fails")

set_disk_full(false)
wait(3)
assert(not notice().visible, "the notice stays after writing works again")
game.expect_equal(store.get("TotalGold"), coins, "the gold")
