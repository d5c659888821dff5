-- The two counters and the buttons that open the screens.
local kit = require "lib.kit"
local at = kit.at

local COUNTERS_Y = 200
local EDGE = 16

local function sideButton(name, row, look)
  return kit.button(name)(with({ place = at.top_right(EDGE, 276 + 94 * row, 82, 86), CanvasGroup {} }, look))
end

return {
  kit.counter "TotalMoneyBtn" {
    place = at.top_left(EDGE, COUNTERS_Y, 200, 52), icon = "money", isTagged = true,
    names = { value = "TotalMoneyTxt" },
    Button {},
  },
  -- How long the park goes on earning while the player is away.
  kit.counter "Offline allowance" {
    place = at.bottom_left(218, 30, 126, 52), icon = "clock", names = { value = "OfflineTimeTxt" },
  },
  -- The tutorial hides the lower two.
  sideButton("QuestBtn", 0, { color = "blue", icon = "quest" }),
  sideButton("EpicBtn", 1, { color = "purple", icon = "egg", kit.badge "NotificationEpic" { enabled = false } }),
  sideButton("SettingBtn", 2, { color = "slate", icon = "gear" }),

  kit.menu_button "BuildNewGameBtn" {
    place = at.bottom_left(EDGE, 22, 152, 130), color = "orange", icon = "hammer", key = "display_build",
    CanvasGroup {},
    kit.badge "NotificationBuildNewGameUI" { enabled = false },
  },
  kit.menu_button "MarketingBtn" {
    place = at.bottom_right(180, 22, 152, 116), color = "pink", icon = "megaphone", key = "display_marketing",
    CanvasGroup {},
  },
  kit.menu_button "OpenIslandBtn" {
    place = at.bottom_right(EDGE, 22, 152, 116), color = "blue", icon = "island", key = "display_islands",
    CanvasGroup {},
    kit.badge "NotificationBuildNewIsLand" { enabled = false },
    kit.icon "HandSkipTut" {
      place = at.center(-96, 88, 104), icon = "hand", rotation = { 0, 0, -140 }, active = false,
      animate(Clip { seconds = 0.8, bob(child ".", { -6, 7, 0 }) }, { realTime = true }),
    },
  },

  -- A direct child of the canvas, since it changes places with "ConstructionManager" while the shop is open.
  kit.counter "TotalGemBtn" {
    place = at.top_right(EDGE, COUNTERS_Y, 170, 52), icon = "gold", names = { value = "TotalGemTxt" },
    Button {},
  },
}
