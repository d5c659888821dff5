-- By taps alone: follows a quest card to its ride, fulfils the quest, claims it and gets its replacement. The next
-- start shows the same quests.
-- run: claim
-- run: return
local game = require "lib.game"
local expect_equal = game.expect_equal

local function part(object, name)
  for _, child in ipairs(object.children) do
    local found = child.name == name and child or part(child, name)
    if found then return found end
  end
end

local function cards() return find("ListQuestHome").children end

local function card_about(words)
  for _, card in ipairs(cards()) do
    if part(card, "ContentTxt").text:find(words, 1, true) then return card end
  end
  error("no card is about " .. words)
end

local function claim(card)
  local x, reward = card.screen.x, tonumber(part(card, "RewardTxt").text)
  local moneyBefore, goldBefore, sounds = money(), gold(), played("get reward")
  expect_equal(tap(part(card, "ClaimBtn")), "ClaimBtn")
  local paid = gold() > goldBefore and gold() - goldBefore or money() - moneyBefore
  assert(paid >= reward - 0.01 and paid < reward * 1.5, ("a reward of %s paid %s"):format(reward, paid))
  wait(0.8)
  expect_equal(played("get reward"), sounds + 1)
  expect_equal(#cards(), 3, "the number of cards")
  expect_equal(cards()[3].screen.x, x, "the replacement's place")
  game.expect_no_faults()
end

local function claim_all()
  for _, card in ipairs(cards()) do
    if part(card, "ClaimBtn").interactable then
      claim(card)
      return claim_all()
    end
  end
end

--- What a card of each rung of each quest shows beside its bar: twice the reward, and the target twice over.
local function rewards_and_counts()
  local pairs_shown = {}
  for _, quest in ipairs(assets("QuestData")[1].lstQuest) do
    local targets, rewards = {}, {}
    for number in quest.target:gmatch "%d+" do targets[#targets + 1] = tonumber(number) end
    for number in quest.reward:gmatch "%d+" do rewards[#rewards + 1] = tonumber(number) end
    for rung, target in ipairs(targets) do
      local count = quest.questType == "SEATS" and target * 4 or target
      pairs_shown[#pairs_shown + 1] = { ("%d"):format(2 * rewards[rung]), ("%d/%d"):format(count, count) }
    end
  end
  return pairs_shown
end

--- The longest reward and the longest count that any card shows stay readable, also side by side.
local function expect_readable_rewards()
  local card, longest = cards()[1], { "", "" }
  for _, shown in ipairs(rewards_and_counts()) do
    for side = 1, 2 do
      if #shown[side] > #longest[side] then longest[side] = shown[side] end
    end
  end
  set_text(part(card, "RewardTxt"), longest[1])
  set_text(part(card, "ProgressTxt"), longest[2])
  for _, name in ipairs { "RewardTxt", "ProgressTxt" } do
    local size = part(card, name).text_size
    assert(size >= 20, ("%s beside %s is shown at size %.1f"):format(longest[1], longest[2], size))
  end
end

game.begin_play { TotalMoney = "20000" }
if arg[1] == "claim" then
  local card = card_about "Coaster to level 5"
  assert(tap(part(card, "ClaimBtn")) ~= "ClaimBtn", "a hidden claim button takes taps")
  wait(0.5)
  back()
  wait(1)

  reveal("Car park Collider")
  tap(part(card, "BgQuest"))
  wait(1.5)
  expect_equal(tap(360, 640), "Section 1 Collider")
  wait(1)
  for _ = 1, 14 do tap("UpgradeTicketPriceBtn") end
  expect_equal(part(card, "ProgressTxt").text, "5/5")
  tap("ClosePopupGameInPark")
  wait(1)

  claim_all()
  expect_equal(store.get("QuestDataROLLER_COASTERLEVEL"), 2, "the levels claimed")
  assert(gold() > 0, "the second level paid no gold")

  tap("QuestBtn")
  assert(find("QuestInfoPopup/PopupGroup").visible)
  game.expect_no_faults()
  back()
  frames(2)
  assert(not find("QuestInfoPopup/PopupGroup").visible)
  store.set("Descriptions", part(cards()[1], "ContentTxt").text .. part(cards()[3], "ContentTxt").text)
else
  expect_equal(part(cards()[1], "ContentTxt").text .. part(cards()[3], "ContentTxt").text, store.get("Descriptions"))
  expect_readable_rewards()
end
