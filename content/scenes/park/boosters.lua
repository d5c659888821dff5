-- The boosters and the offline income. Their buttons and their dialog are in scenes/interface/.
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local layout = require "lib.layout"
local slides = require "lib.booster_slides"

-- The waits, in seconds. The ship's must be longer than a landing, during which the creature hears no call.
local INVESTOR_WAIT, SHIP_WAIT, CHECK_IN_WAIT = 150, 140, 120
-- From so many minutes away the earnings are offered; those of a shorter absence are simply added.
local LONG_ABSENCE = 3

local FACING_CAMERA = -112

local clam = AnimatorController {
  state "Closed" { clip = Clip { seconds = 3, nod("lid", { -7, 0, 0 }), resize("pearl", 0.45) } },
  state "Open" {
    clip = Clip {
      seconds = 2,
      bend("lid", { -105, 0, 0 }), swing("lid", { 4, 0, 0 }),
      shift("pearl", { 0, 0.5, 0 }), bob("pearl", { 0, 0.25, 0 }),
    },
  },
  transition { to = "Open", trigger = "open", fade = 0.7 },
  transition { to = "Closed", trigger = "Close", fade = 0.4 },
}

local glitter = effects.define {
  loop = true, prewarm = true,
  emitters.sparkles { rate = 7, radius = 0.9, speed = { 1, 3 }, drag = 2, life = { 0.7, 1.1 }, size = { 0.8, 1.4 } },
}

local investor = object "Investor" {
  position = layout.places.investorPearl.position, rotation = FACING_CAMERA,
  model("offers/investor/rock", { static = true }),
  -- It takes in the clam, and the sign that hangs over him while he is on offer.
  BoxCollider { center = { -1.6, 3.5, 0.4 }, size = { 7.5, 7, 4.5 } },
  AdsInvestor {
    adsType = "INVESTOR", dialogType = "INVESTER_REWARD_MONEY", timeDelay = INVESTOR_WAIT, rangeMoveBtn = slides.button,
  },
  object "Gentleman" {
    position = { 0, 0.22, 1.4 }, rotation = -8, scale = 1.4,
    model "offers/investor/gentleman",
    animate "people/wave",
  },
  object "Pearl clam" {
    position = { -3.6, 0.1, 0.6 }, rotation = 12, scale = 0.9,
    model "offers/investor/clam",
    Animator { controller = clam },
    pearControl { m_Animator = ".", fx = "Pearl shine" },
    glitter "Pearl shine" { active = false, position = { 0, 2.1, 0.3 } },
  },
}

return {
  object "AdsController" { AdsController {} },
  object "Boosters" {
    AdsIncreaseRevenue { adsType = "INCREASE_REVENUE" },
    AdsIncreaseSpeed { adsType = "INCREASE_SPEED_GAME" },
    AdsCallShip {
      adsType = "CALL_SHIP", dialogType = "CALL_SHIP", timeDelay = SHIP_WAIT, rangeMoveBtn = slides.button,
    },
    AdsFreeCheckin {
      adsType = "FREE_CHECKIN", dialogType = "FREE_CHECKIN", timeDelay = CHECK_IN_WAIT, rangeMoveBtn = slides.button,
      rangeMoveCountDown = slides.countdown,
    },
    AdsIncreaseRewardOfflineOrigin { waitTime = LONG_ABSENCE },
  },
  object "posSwinDino" { position = layout.berth },
  investor,
}
