-- The tutorial's layers: the guide with his dialog box, the hands, the ring round what the camera looks at, and skipping.
local dinosaur = require "lib.dinosaur"
local kit = require "lib.kit"
local palette = require "lib.palette"
local at = kit.at

-- A control that the tutorial lifts has the order 200.
local TAP_LAYER, ABOVE_CONTROLS, QUESTION = 100, 250, 320

local pithHelmet = lathe {
  position = { 0, -0.1, -0.15 }, sides = 10, paint = "e9d29a",
  { 1.15, 0 }, { 0.75, 0.14, paint = palette.woodDark }, { 0.72, 0.32, paint = "e9d29a" }, { 0.5, 0.72 }, { 0.1, 0.85 }, { 0, 0.98 },
}
local guide = dinosaur.tyrant { color = palette.teal, accent = palette.yellow, head = 1.25, hat = pithHelmet }
local chatting = Clip {
  seconds = 3,
  nod("jaw", { 9, 0, 0 }, { times = 8 }), swing("head", { 3, 5, 3 }, { times = 2 }), swing("armR", { 20, 0, 0 }, { times = 3 }),
}

local HANDS = {
  "HandShowPopup", "HandTutorialStep5", "HandTutorialCarPark", "HandTutorialCloseStep5", "HandTutorialMarketing",
  "HandTutorialMarketingOption2", "HandTutorialSubmitMarketing", "HandTutorialClosePopupFull",
  "HandTutorialBuildNewTicket", "HandCloseTicketEntrance", "HandTutorialBuildNewGame", "HandTutorialBuildNewIsland",
}

--- The game moves the holder to the edge of a control, and "Aim" then lies on the control.
local function hand(name)
  return kit.group(name .. " holder") {
    place = at.size(0),
    kit.icon(name) {
      place = at.center(-92, -8, 112), icon = "hand", rotation = { 0, 0, -90 }, enabled = false, AnimationHand {},
    },
    kit.group "Aim" { place = at.center(24, 0, 0) },
  }
end

local function throbbing(size)
  return TweenAnimation { scale = size, seconds = 0.6, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth" }
end

local speech = kit.group "DialogTutorial" {
  place = at.bottom_strip(170, 230, 20),
  kit.group "Guide" {
    place = at.top_left(130, 50, 0),
    object "Model" {
      position = { -20, 0, 0 }, rotation = { 8, 128, 0 }, scale = 36, model(guide), animate(chatting, { realTime = true }),
    },
  },
  kit.card "Box" { place = at.fill(), color = kit.colors.paper, catchesTaps = false },
  kit.tag "Name" { place = at.top_right(24, -24, 250, 48), key = "tutorial_guide", color = palette.teal, textColor = "ffffff" },
  kit.text "DialogTxt" { place = at.fill(30, 36, 30, 40), style = "heading", size = 30, align = "Left", level = "Top", wrap = true },
  kit.icon "More" { place = at.bottom_right(20, 12, 36), icon = "arrow_down" },
}

local question = kit.group "DialogSkipTutorial" {
  DialogSkipTutorial {},
  kit.backdrop "Dialog" {
    active = false,
    Canvas { order = QUESTION },
    kit.dialog "Question" {
      place = at.size(620, 400), key = "skip_title", color = "blue", closes = false,
      kit.text "Text" { place = at.top_strip(kit.TITLE_HEIGHT + 20, 150, 36), style = "body", key = "skip_text", align = "Center", wrap = true },
      kit.button "Cancel" { place = at.bottom_left(30, 30, 270, 92), color = "green", key = "skip_cancel" },
      kit.button "Ok" { place = at.bottom_right(30, 30, 270, 92), color = "orange", key = "skip_ok" },
    },
  },
}

return kit.group "TutorialCanvas" {
  Canvas { order = TAP_LAYER },
  kit.backdrop "TutorialEventBg" { color = "1b1c3a00" },
  kit.group "Tutorial" {
    kit.backdrop "FadeBgEffectImg" { color = "fff8ea00", catchesTaps = false },
    kit.image "EventShowPopup" {
      place = at.center(0, 20, 300), active = false, sprite = "skins/disc", color = "ffffff28", catchesTaps = true,
      Button { presses = false },
      kit.image "Ring" { place = at.fill(), sprite = "effects/ring", color = palette.gold, throbbing(1.12) },
    },
    kit.group "Hands" { Canvas { order = ABOVE_CONTROLS }, each(HANDS, hand) },
    speech,
  },
  kit.tag "TutInfo" { place = at.top_left(16, 44, 230, 52), key = "tutorial_info", color = kit.colors.paper },
  kit.button "SkipTutBtn" { place = at.top_right(16, 32, 190, 76), color = "slate", key = "skip_button" },
  question,
}
