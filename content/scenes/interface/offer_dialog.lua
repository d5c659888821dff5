-- The dialog in which boosters and the offline income are offered. The showers that celebrate a reward lie lower, in
-- reward_showers.lua.
local kit = require "lib.kit"
local widgetEffects = require "lib.widget_effects"
local at, colors = kit.at, kit.colors

local WIDTH, MARGIN = 640, 24
local PICTURE_HEIGHT, REWARD_HEIGHT, WORDS_HEIGHT, BUTTON_HEIGHT = 330, 76, 104, 100
-- Above the tutorial's highlights, and below the loading cover.
local ORDER = 300

local FLOAT = Clip { seconds = 3, bob(child ".", { 0, 5, 0 }) }

local function picture(offer)
  return kit.panel "offer picture" {
    place = at.top_strip(kit.TITLE_HEIGHT + 18, PICTURE_HEIGHT, MARGIN), color = offer.sky,
    kit.group "offer rays" {
      Mask {}, CanvasGroup { alpha = offer.shine or 1 },
      widgetEffects.shine "offer shine" { scale = 1.35 },
    },
    kit.icon "offer stage" {
      place = at.fill(16, 12, 16, offer.reward and 34 or 12),
      icon = portrait { model = "offers/pictures/" .. offer.picture, view = { 16, 180, 0 }, size = { 560, 300 } },
      animate(FLOAT, { realTime = true }),
    },
    offer.reward and kit.panel "offer reward" {
      place = at.bottom(0, -REWARD_HEIGHT / 2 - 6, 420, REWARD_HEIGHT), color = colors.ink, radius = REWARD_HEIGHT / 2,
      kit.text "RewardTxt" { place = at.fill(20, 2), style = "counter", size = 46, wrap = false },
    } or false,
  }
end

--- An offer that `onlyCollects` has one button, and is declined by its close button.
local function buttons(offer)
  local DECLINE_WIDTH = 232
  return {
    not offer.onlyCollects and kit.button "NoBtn" {
      place = at.bottom_left(MARGIN, 30, DECLINE_WIDTH, BUTTON_HEIGHT), color = "slate", size = 28,
      key = offer.decline or "offer_decline",
    },
    kit.button "YesBtn" {
      place = offer.onlyCollects and at.bottom(0, 30, 360, BUTTON_HEIGHT)
        or at.bottom_strip(30, BUTTON_HEIGHT, MARGIN + DECLINE_WIDTH + 16, MARGIN),
      key = offer.accept, size = 36,
      kit.group "VideoImg" { active = false },
    },
  }
end

local function panel(name)
  return function(offer)
    local wordsY = kit.TITLE_HEIGHT + 26 + PICTURE_HEIGHT + (offer.reward and REWARD_HEIGHT / 2 + 6 or 0)
    return kit.dialog(name) {
      active = false, place = at.size(WIDTH, wordsY + WORDS_HEIGHT + BUTTON_HEIGHT + 38), color = offer.color,
      key = offer.title, localized = true, closes = offer.onlyCollects or false,
      names = { title = "ContentTitleTxt", close = "NoBtn" },
      picture(offer),
      kit.text "ContentTxt" { place = at.top_strip(wordsY, WORDS_HEIGHT, MARGIN + 12), key = offer.words, size = 27 },
      buttons(offer),
    }
  end
end

return {
  kit.backdrop "Dialog" {
    active = false,
    Canvas { order = ORDER },
    panel "InvestMoneyDialog" {
      color = "purple", sky = "c9a8ff", picture = "money", reward = true, words = "offer_money",
      accept = "offer_accept",
    },
    panel "InvestGoldDialog" {
      color = "orange", sky = "7fd8f0", picture = "gold", reward = true, words = "offer_gold", accept = "offer_accept",
    },
    panel "CallShipDialog" {
      color = "blue", sky = "8fd0ff", picture = "ship", words = "offer_ship", accept = "offer_call",
    },
    panel "FreecheckinDialog" {
      color = "teal", sky = "9fe0f5", picture = "checkIn", words = "offer_check_in", accept = "offer_start",
    },
    panel "IncreaseSpeedDialog" { color = "coral", sky = "ff9d78", picture = "speed", accept = "offer_start" },
    panel "IncreaseRevenueDialog" {
      color = "green", sky = "8fd9ff", picture = "revenue", words = "offer_revenue", accept = "offer_start",
    },
    panel "OfflineDialog" {
      color = "blue", sky = "4048b0", shine = 0.3, picture = "night", reward = true, words = "offer_offline",
      accept = "offer_double", decline = "offer_collect",
    },
    panel "OfflineWithoutAdsDialog" {
      color = "coral", sky = "ffd08a", picture = "morning", reward = true, title = "offer_title_offline_plain",
      words = "offer_offline_plain", accept = "offer_collect", onlyCollects = true,
    },
  },
  kit.group "Offers" {
    Canvas { order = ORDER + 10 },
    DialogManager {},
  },
}
