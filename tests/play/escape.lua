-- Escape closes what is on top, one layer at a time, and answers a question with its negative; while a popup is open,
-- nothing under it can be pressed.
-- options: --memory 4000
local game = require "lib.game"
local expect_equal = game.expect_equal

local function shown(target) return find(target).visible end
local function escape()
  back()
  wait(0.5)
end

game.load()
wait(3.2)
assert(shown("OfflineWithoutAdsDialog") or shown("OfflineDialog"), "the offline offer has not opened")
local before = money()
escape()
assert(not shown("Dialog"), "Escape leaves the offline offer open")
assert(money() > before, "declining the offer by Escape paid nothing")

-- The restroom's sheet covers the display: a tap beside it closes it, and opens nothing underneath.
reveal("Restroom Collider")
tap("Restroom Collider")
wait(0.3)
assert(shown("RestroomInfoPopup/PopupGroup"), "the restroom has not opened")
tap("SettingBtn")
wait(0.3)
assert(not shown("SettingInfoPopup/PopupGroup"), "the settings opened under the restroom")
assert(not shown("RestroomInfoPopup/PopupGroup"), "a tap beside the restroom leaves it open")
tap("Restroom Collider")
wait(0.3)
escape()
assert(not shown("RestroomInfoPopup/PopupGroup"), "Escape leaves the restroom open")

-- Each page over the settings goes first, and the settings with the next Escape.
local pages = {
  { "SupportBtn", "CurrencyInfoPopup/PopupGroup" },
  { "ChangeLanguageBtn", "PopupSettingLanguage/PopupGroup" },
  { "RateMeBtn", "DialogRate/Dialog" },
}
tap("SettingBtn")
for _, page in ipairs(pages) do
  local button, group = table.unpack(page)
  tap(button)
  wait(0.3)
  assert(shown(group), group .. " has not opened")
  escape()
  assert(not shown(group), "Escape leaves " .. group .. " open")
  assert(shown("SettingInfoPopup/PopupGroup"), "Escape on " .. group .. " closes the settings beneath")
end

-- The question about memory is answered "No": the frame rate stays as it was.
local rate = frame_rate_cap()
tap(find("rate 60").screen.x, find("SettingInfoPopup/Slider").screen.y)
assert(shown("SettingInfoPopup/question"), "a weak device is not asked")
escape()
assert(not shown("SettingInfoPopup/question"), "Escape leaves the question open")
expect_equal(frame_rate_cap(), rate, "the frame rate after Escape")
assert(shown("SettingInfoPopup/PopupGroup"), "Escape on the question closes the settings")
escape()
assert(not shown("SettingInfoPopup/PopupGroup"), "Escape leaves the settings open")

-- The rating, wherever it comes from, closes without counting.
send("EventOpenRatePopup")
wait(0.3)
escape()
assert(not shown("DialogRate/Dialog"), "Escape leaves the rating open")
expect_equal(store.get("AmountSubmitRate") or 0, 0, "the ratings submitted")
escape()
game.expect_no_faults()
