-- By taps alone: builds two attractions, runs a campaign and follows a statistics row. The game is killed while the
-- camera flies to the second attraction, and the later starts find everything as it was left.
-- run: first
-- run: later --now 2027-01-01T12:02:00+00:00
-- run: last --now 2027-01-01T13:00:00+00:00
local game = require "lib.game"
local expect_equal = game.expect_equal

local function tap_card(index, part)
  local card = find("ContentListGameInPark").children[index]
  for _, child in ipairs(card.children) do
    if child.name == part then
      reveal(child)
      return tap(child)
    end
  end
  error("the card has no " .. part)
end

local function stands(section) return not find(("Section %d/Wild"):format(section)).children[1].visible end

local function tap_mascot()
  reveal("Rating sign")
  expect_equal(tap("Rating sign"), "Rating sign")
  assert(find("DialogRate/Dialog").visible and not find("Rating sign/Group").visible)
  tap("DialogRate/ClosePopup")
end

local runs = {}

function runs.first()
  game.begin_play { TotalMoney = "10000000" }
  assert(find("NotificationBuildNewGameUI").enabled and not find("Rating sign/Group").visible)
  tap("BuildNewGameBtn")
  wait(0.3)
  game.expect_no_faults()
  local before = money()
  tap_card(2, "BuildNewGameBtn")
  expect_equal(store.get("IsGameBuiledGROUND_FERRIS"), 1)
  assert(money() < before)
  expect_equal(tap("MarketingBtn"), "IgnoreClickImg", "what is hit during the flight")
  expect_equal(sent("BuildNewConstruction"), 0)
  wait(3.1)
  expect_equal(sent("BuildNewConstruction"), 1)
  assert(stands(2) and not stands(3))

  game.expect_no_faults()
  tap("DialogRate/4")
  tap("SubmitRateBtn")
  expect_equal(store.get("IsRated"), 1)
  tap_mascot()

  tap("MarketingBtn")
  wait(0.3)
  tap("BgRadioBtn")
  local announced = sent("TimeSpawnCarChange")
  tap("BuyCampaignBtn")
  wait(0.6)
  expect_equal(store.get("IdMarketingCampaignRunning"), 1)
  expect_equal(sent("TimeSpawnCarChange"), announced + 1)
  assert(find("CountDownMarketing").screen.x > 0)
  game.expect_no_faults()

  tap("StatsTabBtn")
  wait(0.3)
  expect_equal(#find_all("GameInParkStatsUI"), 2, "the number of rows")
  game.expect_no_faults()
  reveal("GameInParkStatsUI")
  tap("GameInParkStatsUI")
  wait(0.5)
  assert(find("GameInParkInfoPopup/PopupGroup").visible and not find("PopupGroupManager").visible)
  back()
  wait(1)

  tap("BuildNewGameBtn")
  wait(0.3)
  tap_card(3, "BuildNewGameBtn")
  expect_equal(sent("BuildNewConstruction"), 1)
  kill()
end

function runs.later()
  game.begin_play()
  assert(stands(2) and stands(3), "an attraction that was paid for is missing")
  assert(find("CountDownMarketing").screen.x > 0 and find("CountDownMarketing/TimeTxt").text:find("^00:03:"))
  tap_mascot()
end

function runs.last()
  game.begin_play()
  expect_equal(store.get("IsMarketingCampaignRunning"), 0)
  assert(find("CountDownMarketing").screen.x < 0 and not find("Rating sign/Group").visible)
  game.expect_no_faults()
end

runs[arg[1]]()
