-- The marketing tab: four campaigns to choose from, and below them the chosen one with its start button.
local campaigns = require "data.campaigns"
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

local CHOICES = {
  { button = "BgNewPagerBtn", picture = "newspaper", color = "ffdf8e" },
  { button = "BgRadioBtn", picture = "radio", color = "9fe8da" },
  { button = "BgTvBtn", picture = "television", color = "ffc4d4" },
  { button = "BgSmartphoneBtn", picture = "smartphone", color = "addcff" },
}
local DETAILS_HEIGHT = 318
local BOARD = at.fill(12, 40, 12, DETAILS_HEIGHT + 6)

local function quarter(index)
  local x, y = (index - 1) % 2 / 2, 0.5 - (index - 1) // 2 / 2
  return { anchorMin = { x, y }, anchorMax = { x + 0.5, y + 0.5 }, size = { -12, -10 } }
end

local function choice(look, index)
  local campaign = campaigns.lstMarketingCampaignData[index]
  return kit.card(look.button) {
    place = quarter(index), color = look.color,
    Button {},
    kit.icon "campaign picture" { place = at.fill(10, 8, 10, 52), icon = "campaigns/" .. look.picture },
    kit.text "campaign name" {
      place = at.bottom_strip(14, 38, 18, 112), key = campaign.title, style = "heading", size = 27, align = "Left",
    },
    kit.tag "campaign bonus" {
      place = at.bottom_right(12, 17, 92, 36), text = ("+%d%%"):format(campaign.percentVisitors),
      color = colors.white, textColor = colors.leaf,
    },
  }
end

local function fact(name, icon, key)
  return kit.panel "campaign fact" {
    place = at.line(64), color = colors.sand, radius = 18,
    kit.icon "fact icon" { place = at.left(10, 0, 46), icon = icon },
    kit.text "fact label" { place = at.fill(64, 4, 104, 4), key = key, size = 22, align = "Left" },
    kit.text(name) { place = at.right(14, 0, 90, 56), style = "heading", align = "Right", wrap = false },
  }
end

-- The tutorial's hand needs room to its left.
local START = at.bottom(0, 12, 400, 106)

return {
  kit.text "invitation" { place = at.top_strip(2, 36, 20), key = "marketing_invitation", style = "caption", size = 23 },
  kit.group "campaigns" { place = BOARD, each(CHOICES, choice) },
  kit.group "LstPositionTick" {
    place = BOARD,
    each(#CHOICES, function(index) return kit.group("tick place " .. index) { place = quarter(index) } end),
  },
  kit.outline "TickImg" {
    place = at.fill(-4, -4, -4, 0), radius = 28, catchesTaps = false,
    kit.icon "tick" { place = at.top_right(10, 10, 54), icon = "check" },
  },
  kit.panel "campaign details" {
    place = at.bottom_strip(0, DETAILS_HEIGHT, 18),
    kit.text "InfoCampaignTxt" { place = at.top_strip(10, 48, 20), style = "heading", size = 34, localized = true },
    kit.hstack "campaign facts" {
      place = at.top_strip(66, 64, 16),
      fact("PercentVisitorsTxt", "guests", "marketing_visitors"),
      fact("TimeCampaignTxt", "clock", "marketing_minutes"),
    },
    kit.bar "campaign time" {
      place = at.top_strip(148, 40, 16), color = "pink", text = "0s",
      names = { fill = "BgFillAmountImg", label = "TimeTxt" },
      kit.icon "time icon" { place = at.left(-4, 0, 50), icon = "clock" },
    },
    kit.button "BuyCampaignBtn" {
      place = START,
      -- In a stack, so that the words take the middle while the tutorial hides the price.
      kit.vstack "start face" {
        place = at.fill(12, 2, 12, 10), spacing = 0,
        kit.text "start label" {
          place = at.line(42), style = "label", on = "green", size = 30, key = "marketing_start",
        },
        kit.text "PriceBuyCampaignTxt" {
          place = with(at.size(0, 44), { fit = "Width", maxWidth = 280 }), position = { 20, 0, 0 },
          style = "label", on = "green", size = 30, wrap = false,
          kit.icon "price icon" { place = at.left(-43, 0, 38), icon = "money" },
        },
      },
    },
    kit.text "ActiveAdvertisingCampaignTxt" {
      place = START, active = false,
      key = "marketing_running", style = "heading", color = colors.leaf,
      kit.icon "running icon" {
        place = at.left(-66, 0, 68), icon = "megaphone",
        TweenAnimation { scale = 1.15, seconds = 0.5, loops = FOR_EVER, loopMode = "BackAndForth" },
      },
    },
  },
}
