-- Visits every screen in every language, in a young park and in a grown one, and lists the texts that do not fit, or
-- lack a key or a glyph. By hand, for one language and with a picture of each screen:
--
--   playtest --fps 10 tests/play/languages.lua young|grown [LANGUAGE [FOLDER]]
--
-- options: --fps 10
-- run: young
-- run: grown
local game = require "lib.game"
local texts = require "lib.texts"

local park, onlyLanguage, pictureFolder = arg[1], arg[2], arg[3]
local language, words
local faults, isListed = {}, {}

local function complain(screen, fault)
  local line = language .. ": " .. fault
  if not isListed[line] then faults[#faults + 1] = ("%s (%s)"):format(line, screen) end
  isListed[line] = true
end

local function check(screen)
  for _, fault in ipairs(text_faults()) do complain(screen, fault) end
end

--- Checks the screen, of which `target` proves that it has opened.
local function look(screen, target)
  if pictureFolder then screenshot(("%s/%s-%s-%s.png"):format(pictureFolder, language, park, screen)) end
  assert(find(target).visible, ("%s: %s has not opened"):format(language, screen))
  check(screen)
end

local function visit(screen, button, target)
  tap(button)
  wait(0.4)
  look(screen, target)
end

local function leave()
  back()
  wait(0.4)
end

--- Switches on something that the game shows only at rare moments, with all that it lies in, while `act` runs.
local function uncovered(target, act)
  local hidden, object = {}, find(target)
  while not object.visible do
    table.insert(hidden, 1, object)
    object = object.parent
  end
  local switched = {}
  for _, part in ipairs(hidden) do
    if not part.visible then switched[#switched + 1] = part end
    set_active(part, true)
  end
  frames(1)
  act()
  for _, part in ipairs(switched) do set_active(part, false) end
end

--- Shows one text after another in a box.
local function try(screen, box, lines)
  assert(#lines > 0 and find(box).visible, "nothing to show in " .. box)
  local before = find(box).text
  for _, line in ipairs(lines) do
    set_text(box, line)
    check(screen .. ": " .. line)
  end
  table.sort(lines, function(a, b) return utf8.len(a) > utf8.len(b) end)
  set_text(box, lines[1])
  look(screen, box)
  set_text(box, before)
end

--- The texts whose keys match a pattern.
local function matching(pattern)
  local found = {}
  for key, text in pairs(words) do
    if key:find(pattern) then found[#found + 1] = text end
  end
  return found
end

local function choose_language()
  tap "SettingBtn"
  tap "ChangeLanguageBtn"
  tap("PopupSettingLanguage/" .. language)
  game.expect_equal(store.get("Language"), language)
  tap "PopupSettingLanguage/CloseBtn"
  leave()
end

local function settings()
  visit("settings", "SettingBtn", "SettingInfoPopup/PopupGroup")
  uncovered("SettingInfoPopup/question", function() look("memory", "SettingInfoPopup/question") end)
  visit("languages", "ChangeLanguageBtn", "PopupSettingLanguage/PopupGroup")
  tap "PopupSettingLanguage/CloseBtn"
  visit("numbers", "SupportBtn", "CurrencyInfoPopup/CloseBtn")
  tap "CurrencyInfoPopup/CloseBtn"
  visit("rating", "RateMeBtn", "DialogRate/Dialog")
  tap "DialogRate/ClosePopup"
  leave()
end

local function notices()
  uncovered("No internet", function() look("internet", "No internet") end)
  for _, recovery in ipairs { "UsedLastGoodCopy", "StartedAfresh", "FoundOnlyTheCopy" } do
    local notice = spawn("save_notice/" .. recovery)
    frames(1)
    look(recovery, "SaveNotice")
    set_active(notice, false)
  end
  uncovered("new island ui", function()
    set_text("revenueTxt", words.revenue_upper .. ":100000%")
    if pictureFolder then wait(0.8) end
    try("banner", "name island", matching "^island_")
  end)
end

local function constructions()
  local function sheet(screen, collider, popup)
    reveal(collider)
    visit(screen, collider, popup .. "/PopupGroup")
  end
  local function close()
    send "CloseAllPopup"
    wait(0.8)
  end
  sheet("car-park", "Car park Collider", "ParkingInfoPopup")
  close()
  sheet("entrance", "Ticket Collider", "EntranceTicketInfoPopup")
  for _, status in ipairs { "NormalStatus", "OverLoadStatus" } do uncovered(status, function() check(status) end) end
  close()
  if park == "grown" then
    sheet("restroom", "Restroom Collider", "RestroomInfoPopup")
    close()
  end
  sheet("attraction", "Section 1 Collider", "GameInParkInfoPopup")
  try("ride-names", "GameInParkInfoPopup/TitlePopupTxt", matching "^ride_%l+$")
  visit("milestones", "GameInParkInfoPopup/DetailBtn", "ClosePopupDetailBtn")
  tap "ClosePopupDetailBtn"
  close()
end

local function manager()
  visit("build", "BuildNewGameBtn", "ContentListGameInPark")
  tap "MarketingTabBtn"
  for _, medium in ipairs { "NewPager", "Radio", "Tv", "Smartphone" } do
    visit("marketing-" .. medium, "Bg" .. medium .. "Btn", "Bg" .. medium .. "Btn")
  end
  visit("statistics", "StatsTabBtn", "GameInParkStatsUI")
  leave()
  send "OpenShortStats"
  frames(2)
  look("incomes", "ShortStatsInfoPopup/PopupGroup")
  tap "ShortStatsInfoPopup/BgEvent"
  visit("islands", "OpenIslandBtn", "ContentListIsland")
  leave()
end

local function quests()
  local descriptions = {}
  for _, quest in ipairs(assets("QuestData")[1].lstQuest) do
    descriptions[#descriptions + 1] = words[quest.description] .. " " .. quest.target:match("%d+$")
  end
  try("quest-cards", "ListQuestHome/ContentTxt", descriptions)
  visit("quests", "QuestBtn", "QuestInfoPopup/PopupGroup")
  leave()
  uncovered("daily panel", function() look("daily", "daily panel") end)
end

local function offers()
  local TITLES = {
    InvestMoney = "more_money", InvestGold = "more_coins", CallShip = "vip", Freecheckin = "free_checkin",
    IncreaseSpeed = "acceleration", IncreaseRevenue = "x2_revenue", Offline = "x2_money", OfflineWithoutAds = false,
  }
  for name, title in pairs(TITLES) do
    local panel = name .. "Dialog"
    uncovered(panel, function()
      wait(0.3)
      if title then set_text(panel .. "/ContentTitleTxt", words["watch_video_title_" .. title .. "_remove_ads"]) end
      if name == "IncreaseSpeed" then set_text(panel .. "/ContentTxt", words["1min_x2_speed"]) end
      look(panel, panel)
    end)
  end
  local _, ones = words["1min_x2_speed"]:gsub("1", "")
  if ones ~= 1 then complain("offers", "1min_x2_speed needs one \"1\" to stand for the minutes") end
end

local function figures()
  visit("figures", "EpicBtn", "EpicUpgradeInfoPopup/PopupGroup")
  visit("figure", "ReduceCost/Bg", "DetailEpicGroup/PopupGroup")
  try("figure-names", "DetailEpicGroup/TitleTxt", matching "^figure_")
  local bonuses = matching "^bonus_"
  for _, key in ipairs { "reduce_the_upgrade_cost_for", "increase_the_profit", "increase_speed_of" } do
    for _, ride in ipairs(matching "^ride_%l+$") do bonuses[#bonuses + 1] = words[key] .. " " .. ride end
  end
  for i, bonus in ipairs(bonuses) do bonuses[i] = bonus .. "  100%" .. words.full_stop end
  try("bonuses", "DetailEpicGroup/DetailTxt", bonuses)
  tap "DetailEpicGroup/ClosePopupBtn"

  visit("shop", "GetFigureBtn", "BgNormalMachineEvent")
  for _, machine in ipairs { "Normal", "Special" } do
    visit("machine-" .. machine, ("Bg%sMachineEvent"):format(machine), "BuyMachineBtn")
    leave()
  end
  uncovered("DetailEpicAnimGroup/PopupGroup", function()
    try("hatched", "DetailEpicAnimGroup/FragmentPlus", { "+ 12 " .. words.fragment })
  end)
  leave()
  leave()
end

local function tutorial()
  uncovered("DialogTutorial", function() try("guide", "DialogTxt", matching "^tutorial_.*%d$") end)
  uncovered("TutInfo", function()
    uncovered("SkipTutBtn", function()
      uncovered("DialogSkipTutorial/Question", function() look("skip", "SkipTutBtn") end)
    end)
  end)
end

local function bubbles()
  local lines = {}
  for key, text in pairs(words) do
    if key:find("^bubble_") or key == "Dino" then
      -- A variant that begins in lower case is the rest of a word with a hyphen.
      if not text:find("^%-") or text:find("%-%l") then complain("bubbles", key .. " has a hyphen out of place") end
      for line in text:gmatch("[^-]+") do lines[#lines + 1] = line end
    end
  end
  -- A bubble grows with its line, so only a glyph can be amiss, which any box reveals.
  uncovered("DialogTutorial", function() try("bubbles", "DialogTxt", lines) end)
end

local parks = {}

-- Most is still to be bought, or comes with a later island.
parks.young = {
  save = { CurrentAmountIsland = 2, IsRated = 1 },
  screens = { settings, notices, constructions, manager, quests, offers, tutorial, bubbles },
}

-- Everything is bought, and every figure is complete.
parks.grown = { save = require "lib.full_park"(), screens = { constructions, manager, figures } }
for _, figure in ipairs(assets("EpicUpgradeData")[1].lstEpicData) do
  local all = 0
  for _, step in ipairs(figure.lstFragment) do all = all + step end
  parks.grown.save["EpicFragments" .. figure.epicType] = all
end
parks.grown.save.EpicFragmentsGAME_REDUCE_COSTROLLER_COASTER = 4

game.begin_play(parks[park].save)
wait(2)
if park == "grown" then
  set_money(1e30)
  tap "MarketingBtn"
  wait(0.4)
  tap "BgSmartphoneBtn"
  tap "BuyCampaignBtn"
  leave()
end

for _, name in ipairs(onlyLanguage and { onlyLanguage } or texts.languages()) do
  language, words = name, texts.of(name)
  choose_language()
  look("display", "BuildNewGameBtn")
  for _, screen in ipairs(parks[park].screens) do screen() end
end

assert(#faults == 0, "\n" .. table.concat(faults, "\n"))
game.expect_no_faults()
