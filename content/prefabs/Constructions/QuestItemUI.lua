-- A quest as the row of a list. The game gives it its place and size.
local kit = require "lib.kit"
local at = kit.at

local LEFT, RIGHT = 122, 220

return kit.group "QuestItemUI" {
  place = at.size(687, 155),
  QuestItemUI {},
  kit.panel "QuestGroup" {
    kit.tile "status tile" { place = at.left(16, 0, 92), names = { icon = "Icon" } },
    kit.text "TitleTxt" {
      place = at.top_strip(8, 42, LEFT, RIGHT), style = "heading", align = "Left", localized = true,
    },
    kit.text "ContentTxt" {
      place = at.top_strip(48, 58, LEFT, RIGHT), style = "caption", align = "Left", localized = true,
    },
    kit.bar "QuestStatus" {
      place = at.bottom_strip(14, 30, LEFT, RIGHT), color = "blue", text = "",
      names = { fill = "FillAmountBg", label = "ProgressTxt" },
    },
    kit.price_button "ClaimBtn" { key = "quest_claim", names = { price = "RewardTxt" } },
  },
}
