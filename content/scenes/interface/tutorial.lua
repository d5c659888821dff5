-- The tutorial's layers: the guide with his dialog box, the hands, the ring round the camera's target, and skipping.
local dinosaur = require "lib.dinosaur"
local kit = require "lib.kit"
local palette = require "lib.palette"
local at, colors = kit.at, kit.colors

-- A control that the tutorial lifts has the order 200.
local TAP_LAYER, ABOVE_CONTROLS, QUESTION = 100, 250, 320

local pithHelmet = lathe {
  position = { 0, -0.1, -0.15 }, sides = 10, paint = "e9d29a",
  { 1.15, 0 }, { 0.75, 0.14, paint = palette.woodDark }, { 0.72, 0.32, paint = "e9d29a" },
  { 0.5, 0.72 }, { 0.1, 0.85 }, { 0, 0.98 },
}
local guide = dinosaur.tyrant { color = palette.teal, accent = palette.yellow, head = 1.25, hat = pithHelmet }
local chatting = Clip {
  seconds = 3,
  nod("jaw", { 9, 0, 0 }, { times = 8 }), swing("head", { 3, 5, 3 }, { times = 2 }),
  swing("armR", { 20, 0, 0 }, { times = 3 }),
}

local HANDS = {
  "HandShowPopup", "HandTutorialStep5", "HandTutorialCarPark", "HandTutorialCloseStep5", "HandTutorialMarketing",
  "HandTutorialMarketingOption2", "HandTutorialSubmitMarketing", "HandTutorialClosePopupFull",
  "HandTutorialBuildNewTicket", "HandCloseTicketEntrance", "HandTutorialBuildNewGame", "HandTutorialBuildNewIsland",
}

--- The game moves the holder to the edge of a control, and "Aim" then lies on the control.
--- The campaigns stand side by side, so that hand rests on the one that it points at.
local ON_CONTROL = { HandTutorialMarketingOption2 = true }

local function hand(name)
  return kit.group(name .. " holder") {
    place = at.size(0),
    kit.icon(name) {
      place = at.center(-92, -8, 112), icon = "hand", rotation = { 0, 0, -90 }, enabled = false,
      AnimationHand { onControl = ON_CONTROL[name] },
    },
    kit.group "Aim" { place = at.center(24, 0, 0) },
  }
end

local function looping(seconds, ...) return animate(Clip { seconds = seconds, ... }, { realTime = true }) end

local speech = kit.group "DialogTutorial" {
  place = at.bottom_strip(170, 230, 20),
  kit.group "Guide" {
    place = at.top_left(180, 50, 0),
    object "Model" {
      position = { -20, 0, 0 }, rotation = { 8, 128, 0 }, scale = 36,
      model(guide), animate(chatting, { realTime = true }),
    },
  },
  kit.card "Box" {
    color = colors.faces.teal, radius = 32, catchesTaps = false,
    kit.panel "Paper" { place = at.fill(7, 7, 7, 17), color = colors.paper, radius = 26, catchesTaps = false },
  },
  kit.panel "Name" {
    place = at.top_right(36, -44, 250, 51), color = colors.faces.teal, radius = 20, catchesTaps = false,
    kit.image "name foot" { place = at.bottom_strip(0, 20), color = colors.faces.teal },
    kit.text "name label" { place = at.fill(12, 2), style = "label", on = "teal", key = "tutorial_guide" },
  },
  kit.text "DialogTxt" { place = at.fill(32, 32, 60, 26), style = "heading", size = 32, align = "Left", level = "Top" },
  kit.icon "More" {
    place = at.bottom_right(20, 30, 40), icon = "arrow_down", color = colors.gold,
    looping(0.9, bob(child ".", { 0, 4, 0 })),
  },
}

local question = kit.group "DialogSkipTutorial" {
  DialogSkipTutorial {},
  kit.backdrop "Dialog" {
    active = false,
    Canvas { order = QUESTION },
    kit.notice "Question" {
      color = "teal", key = "skip_title", icon = "ranger", textKey = "skip_text",
      decline = { name = "Ok", key = "skip_ok" }, accept = { name = "Cancel", key = "skip_cancel" },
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
      kit.image "Ring" {
        place = at.fill(-30), sprite = "effects/target",
        looping(12, spin(child ".", { 0, 0, -360 }), pulse(child ".", { 0.04, 0.04, 0 }, { times = 12 })),
      },
    },
    kit.group "Hands" { Canvas { order = ABOVE_CONTROLS }, each(HANDS, hand) },
    speech,
  },
  kit.card "TutInfo" {
    place = at.top_left(30, 34, 300, 74), color = colors.faces.coral, catchesTaps = false,
    kit.icon "info ticket" {
      place = at.left(-20, 6, 88), icon = "ticket", looping(2, pulse(child ".", { 0.04, 0.04, 0 })),
    },
    kit.text "info label" {
      place = at.fill(72, 2, 14, 10), style = "label", on = "coral", size = 30, key = "tutorial_info",
    },
  },
  kit.button "SkipTutBtn" { place = at.top_right(16, 32, 190, 76), color = "slate", key = "skip_button" },
  question,
}
