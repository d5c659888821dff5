-- The row of quest cards, the popup that explains them, and the daily popup, which no button opens.
local kit = require "lib.kit"
local at = kit.at

--- The cards are placed from the middle of a screen 1280 high, whatever the real one's height.
local CARD_AREA = at.top(0, 0, 720, 1280)

local STEPS = {
  { name = "goal", icon = "quest" },
  { name = "find", icon = "hand" },
  { name = "claim", icon = "gift" },
  { name = "gold", icon = "egg" },
  { name = "keep", icon = "island" },
}
local STEP_HEIGHT, STEP_GAP = 116, 10
local STEPS_TOP = kit.TITLE_HEIGHT + 18

local quests = kit.group "QuestInfoPopup" {
  QuestInfoPopup {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "quest backdrop" { Button { presses = false, onClick = { action("ClosePopup", "Click") } } },
    kit.dialog "quest panel" {
      place = at.size(672, STEPS_TOP + #STEPS * (STEP_HEIGHT + STEP_GAP) + 22),
      color = "blue", icon = "quest", key = "quests_title",
      kit.vstack "quest steps" {
        place = at.fill(18, STEPS_TOP, 18, 0), spacing = STEP_GAP, align = { 0.5, 1 },
        each(STEPS, function(step)
          local key = "quests_" .. step.name
          return kit.row(key) {
            place = at.line(STEP_HEIGHT), icon = step.icon, key = key, captionKey = key .. "_how", room = 14,
          }
        end),
      },
    },
  },
  -- Above the backdrop, so that the cards stay lit while they are being explained.
  kit.group "ListQuestHome" { place = CARD_AREA },
}

local daily = kit.group "QuestDailyInfoPopup" {
  QuestDailyInfoPopup {},
  kit.backdrop "PopupGroup" {
    active = false,
    kit.dialog "daily panel" {
      place = at.size(712, 690), color = "teal", icon = "calendar", key = "quests_daily_title",
      kit.badge "NotificationNewQuestSuccess" { place = at.top_left(62, 4, 42), enabled = false },
      kit.group "ListQuest" { place = at.center(0, 6, 0) },
    },
  },
}

return { quests = quests, daily = daily }
