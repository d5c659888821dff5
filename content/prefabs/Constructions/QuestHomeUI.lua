-- A quest card of the row across the top. The game places it, and slides its body and its claim button in.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

local WIDTH, HEIGHT = 232, 144
local BODY_HEIGHT = 126
local ICON = 22
--- The numbers stay at least this size, and the longest reward has a line of its own so that the longest count fits.
local SQUEEZED = 20
--- The game gives the reward's icon its natural size.
local NATURAL_ICON = 96

local claim = kit.group "claim place" {
  place = at.top(0, BODY_HEIGHT - 24, 160, 80),
  kit.button "ClaimBtn" {
    place = at.fill(), greysOut = false, interactable = false,
    CanvasGroup { alpha = 0 },
    kit.text "claim label" {
      place = at.fill(8, 20, 8, 12), style = "label", on = "green", key = "quest_claim", wrap = false,
    },
  },
}

local progress = kit.bar "QuestStatus" {
  place = at.bottom_strip(8, 22, 10, 8), color = "blue", names = { fill = "FillAmountBg" },
  kit.text "ProgressTxt" { place = at.fill(-8, -4), style = "label", size = 21, minSize = SQUEEZED, wrap = false },
}

local reward = kit.hstack "reward" {
  place = at.bottom_strip(31, ICON, 10, 8), spacing = 4, align = { 1, 0.5 },
  kit.group "reward icon" {
    place = at.size(ICON),
    kit.icon "IconMoney" { place = at.size(NATURAL_ICON), scale = ICON / NATURAL_ICON },
  },
  kit.text "RewardTxt" {
    place = with(at.size(0, ICON), { fit = "Width", maxWidth = 180 }), size = 22, minSize = SQUEEZED, wrap = false,
  },
}

return kit.group "QuestHomeUI" {
  place = at.size(WIDTH, HEIGHT),
  QuestHomeUI { underwayColor = colors.faces.blue, reachedColor = colors.faces.green },
  kit.group "Group" {
    CanvasGroup {},
    claim,
    kit.panel "card rim" {
      place = at.top_strip(0, BODY_HEIGHT, -2), color = colors.ink .. "50", radius = 22, catchesTaps = false,
    },
    kit.card "BgQuest" {
      place = at.top_strip(2, BODY_HEIGHT), radius = 20,
      Button {},
      kit.text "ContentTxt" { place = at.fill(12, 3, 8, 53), align = "Left", size = 22, localized = true },
      reward,
      progress,
    },
  },
}
