-- The numbers that the game writes with a unit or a label, in every language: each text follows its language's
-- pattern, in which "%1" and "%2" stand for the numbers, so that nothing of the English pattern is left in another.
-- options: --fps 10
local game = require "lib.game"
local texts = require "lib.texts"

local language, words
local faults = {}

--- Whether the text holds the pieces of the pattern between its numbers, in their order and at both ends.
local function follows(text, pattern)
  local pieces = {}
  for piece in (pattern .. "%9"):gmatch("(.-)%%%d") do pieces[#pieces + 1] = piece end
  local at = 1
  for i, piece in ipairs(pieces) do
    local from, to = text:find(piece, at, true)
    if not from or (i == 1 and from ~= 1) then return false end
    at = to + 1
  end
  return pieces[#pieces] == "" or text:sub(-#pieces[#pieces]) == pieces[#pieces]
end

local function expect(target, key)
  local pattern = words[key]
  local text = find(target).text:gsub("^<sprite=%d+>", "")
  if not pattern then
    faults[#faults + 1] = ("%s: no text has the key %s"):format(language, key)
  elseif not follows(text, pattern) then
    faults[#faults + 1] = ("%s: %s reads %q, not as %q"):format(language, target, text, pattern)
  end
end

local function close()
  send "CloseAllPopup"
  wait(0.8)
end

local function open(collider, group)
  reveal(collider)
  tap(collider)
  wait(0.5)
  assert(find(group).visible, group .. " has not opened")
end

local function choose_language()
  tap "SettingBtn"
  tap "ChangeLanguageBtn"
  tap("PopupSettingLanguage/" .. language)
  tap "PopupSettingLanguage/CloseBtn"
  close()
end

game.begin_play { CurrentAmountIsland = 1, IsRated = 1 }
set_money(1e9)

for _, name in ipairs(texts.languages()) do
  language, words = name, texts.of(name)
  choose_language()
  expect("OfflineTimeTxt", "unit_hours_upper")

  open("Car park Collider", "ParkingInfoPopup/PopupGroup")
  expect("ParkingInfoPopup/PriceTxt", "unit_per_second")
  expect("CarEntranceTxt", "unit_per_minute")
  close()
  open("Ticket Collider", "EntranceTicketInfoPopup/PopupGroup")
  expect("VisitorTxt", "unit_per_minute")
  close()
  open("Section 1 Collider", "GameInParkInfoPopup/PopupGroup")
  expect("InComeTxt", "unit_per_minute")
  expect("ContentLockUpgradeSeatingTxt", "unit_level_short")
  expect("GameInParkInfoPopup/MultiplierTxt", "unit_percent_plus")
  close()
  open("Restroom Collider", "RestroomInfoPopup/PopupGroup")
  for _, level in ipairs { "CurrentLevelTxt", "MaxLevelTxt" } do expect("RestroomInfoPopup/" .. level, "unit_level_upper") end
  expect("RestroomInfoPopup/DurationTxt", "unit_seconds_upper")
  close()

  tap "TotalMoneyBtn"
  wait(0.5)
  for _, line in ipairs { "AttractionEarningsTxt", "EntranceFeeEarningsTxt", "ParkingSpaceEarningsTxt", "VisitorRateTxt" } do
    expect(line, "unit_per_minute_upper")
  end
  expect("GameInParkStatsUI/ProfitTxt", "unit_per_minute")
  expect("GameInParkStatsUI/CapacityTxt", "unit_per_minute")
  tap "MarketingTabBtn"
  wait(0.5)
  tap "BgNewPagerBtn"
  if find("BuyCampaignBtn").visible then tap "BuyCampaignBtn" end
  wait(1.5)
  expect("campaign time/TimeTxt", "unit_minutes_seconds")
  expect("PercentVisitorsTxt", "unit_percent_plus")
  close()
  send "OpenShortStats"
  frames(2)
  for _, line in ipairs { "ParkingIncomeTxt", "EntranceTicketIncomeTxt", "AttractionsIncomeTxt" } do
    expect(line, "unit_per_minute")
  end
  tap "ShortStatsInfoPopup/BgEvent"

  -- A return after a long absence brings the offer again; the doubled one while a video is said to be at hand.
  suspend(60)
  wait_until(function() return find("Dialog").visible end, 5)
  if find("OfflineDialog").visible then expect("OfflineDialog/RewardTxt", "unit_doubled") end
  back()
  wait(0.5)
end

assert(#faults == 0, "\n" .. table.concat(faults, "\n"))
