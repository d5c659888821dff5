-- The two counters and the buttons that open the screens.
local kit = require "lib.kit"
local at = kit.at

local COUNTERS_Y = 200
local EDGE = 16

--- The red dot, as an image that the game switches on and off.
local function badge(name)
  return kit.image(name) { place = at.top_right(-10, -10, 38), sprite = "skins/badge", enabled = false }
end

local function sideButton(name, row, look)
  return kit.button(name)(with({ place = at.top_right(EDGE, 276 + 94 * row, 82, 86), CanvasGroup {} }, look))
end

return {
  kit.counter "TotalMoneyBtn" {
    place = at.top_left(EDGE, COUNTERS_Y, 200, 52), names = { value = "TotalMoneyTxt" },
    Button {},
  },
  -- How long the park goes on earning while the player is away.
  kit.counter "Offline allowance" {
    place = at.bottom_left(214, 26, 116, 52), icon = "clock", names = { value = "OfflineTimeTxt" },
  },
  sideButton("SettingBtn", 0, { color = "slate", icon = "gear" }),
  sideButton("EpicBtn", 1, { color = "purple", icon = "egg", badge "NotificationEpic" }),
  sideButton("QuestBtn", 2, { color = "blue", icon = "quest" }),

  kit.menu_button "BuildNewGameBtn" {
    place = at.bottom_left(EDGE, 22, 152, 130), color = "orange", icon = "hammer", key = "display_build",
    CanvasGroup {},
    badge "NotificationBuildNewGameUI",
  },
  kit.menu_button "MarketingBtn" {
    place = at.bottom_right(180, 22, 152, 116), color = "pink", icon = "megaphone", key = "display_marketing",
    CanvasGroup {},
  },
  kit.menu_button "OpenIslandBtn" {
    place = at.bottom_right(EDGE, 22, 152, 116), color = "blue", icon = "island", key = "display_islands",
    CanvasGroup {},
    badge "NotificationBuildNewIsLand",
    kit.icon "HandSkipTut" { place = at.top(0, -100, 104), icon = "hand", rotation = { 0, 0, 180 }, active = false },
  },

  -- A direct child of the canvas, since it changes places with "ConstructionManager" while the shop is open.
  kit.counter "TotalGemBtn" {
    place = at.top_right(EDGE, COUNTERS_Y, 170, 52), icon = "gold", names = { value = "TotalGemTxt" },
    Button {},
  },
}
