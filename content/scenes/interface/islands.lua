-- The island list, and the banner that greets the player on a newly bought island.
local kit = require "lib.kit"
local widgetEffects = require "lib.widget_effects"
local at, colors = kit.at, kit.colors

local INTRO_HEIGHT = 84

local list = kit.group "IslandInfoPopup" {
  IslandInfoPopup {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "island backdrop" { Button { presses = false, onClick = { action("ClosePopup", "Click") } } },
    kit.dialog "island panel" {
      place = at.center(0, -36, 692, 1070), color = "blue", icon = "island", key = "islands_title",
      kit.text "island intro" {
        place = at.top_strip(kit.TITLE_HEIGHT + 4, INTRO_HEIGHT, 24), key = "islands_how", size = 22,
      },
      kit.list "island list" {
        place = at.fill(2, kit.TITLE_HEIGHT + INTRO_HEIGHT, 2, 18), names = { content = "ContentListIsland" },
      },
    },
  },
}

-- The banner has left when the camera's flight of four seconds ends. It lifts the loading cover early, which would
-- hide most of that.
local COVER_SECONDS, STAY_SECONDS = 0.2, 3

local banner = kit.group "new island ui" {
  active = false,
  TweenAnimation { scale = 1, seconds = COVER_SECONDS, onComplete = { action("LoadingAnim", "SetActive", false) } },
  kit.group "banner" {
    place = at.center(0, -310, 600, 250), scale = 0,
    TweenAnimation {
      onComplete = { action("new island ui", "SetActive", false) },
      { scale = 1, pause = COVER_SECONDS, seconds = 0.5, ease = "OutBack" },
      { scale = 0, pause = STAY_SECONDS, seconds = 0.3, ease = "InBack" },
    },
    widgetEffects.shine "banner shine" { scale = 1.8 },
    widgetEffects.confetti "banner confetti" {},
    kit.card "banner card" {
      color = colors.faces.blue, radius = 36,
      kit.panel "banner gloss" { place = at.top_strip(9, 70, 12), color = "ffffff26", radius = 28 },
      kit.icon "banner icon" { place = at.top(0, -84, 128), icon = "island" },
      kit.text "welcome" { place = at.top_strip(40, 40, 20), style = "label", on = "blue", key = "islands_welcome" },
      kit.text "name island" {
        place = at.top_strip(78, 84, 20), style = "banner", on = "blue", size = 62, localized = true,
      },
      kit.tag "banner bonus" { place = at.bottom_strip(28, 54, 70), text = "", names = { label = "revenueTxt" } },
    },
  },
}

return { list = list, banner = banner }
