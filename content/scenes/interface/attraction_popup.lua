-- The popup that all attractions share: levels, seats and queue places, and the list of developments.
local DEVELOPMENTS = require "data.lib.developments"
local kit = require "lib.kit"
local sheet = require "scenes.interface.lib.sheet"
local at, colors = kit.at, kit.colors

--- A dark pill that floats above the sheet.
local function pill(name, place, contents)
  return kit.panel(name)(with(contents, { place = place, color = colors.smoke, radius = 26, catchesTaps = false }))
end

local holdHint = pill("hold hand", at.top_left(0, -62, 330, 52), {
  kit.icon "hint hand" {
    place = at.left(10, 2, 46), icon = "hand",
    TweenAnimation { scale = 0.84, seconds = 0.7, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth" },
  },
  kit.text "hint" { place = at.fill(58, 0, 14, 0), style = "counter", size = 23, key = "attraction_hold" },
})

local income = pill("income", at.top_right(0, -62, 320, 52), {
  kit.icon "income icon" { place = at.left(10, 0, 48), icon = "money" },
  kit.text "InComeTxt" { place = at.fill(60, 0, 64, 0), style = "counter", size = 27, wrap = false },
  kit.tag "x2Icon" { place = at.right(10, 0, 52, 36), text = "x2", color = colors.gold, textColor = colors.ink },
})

local detailButton = kit.button "DetailBtn" {
  place = at.top_right(sheet.MARGIN, sheet.LEVEL_Y, 160, 78), color = "orange",
  kit.text "MultiplierTxt" { place = at.fill(8, 2, 8, 10), style = "label", on = "orange", size = 26, wrap = false },
  kit.icon "detail hint" { place = at.top_right(-8, -6, 30), icon = "info" },
}

--- `parts` names the row's caption, its button and the button's parts.
local function purchase(icon, flag, sparkle, parts, extras)
  return kit.row(icon .. " row")(with({
    icon = icon, key = "attraction_" .. icon, caption = "", localized = true, names = { caption = parts.content },
    upperCase = true,
    parts.amount ~= nil and kit.text(parts.amount) {
      place = at.bottom_left(58, 4, 52, 36), style = "label", on = "green", wrap = false,
    },
    kit.price_button(parts.button) {
      names = { price = parts.price, caption = parts.caption, max = parts.max },
      sheet.request("GAME_IN_PARK", flag),
    },
    kit.group "sparkle" { place = at.left(12, 0, 88), sheet.sparkle(sparkle) },
  }, extras or {}))
end

local purchases = sheet.purchases {
  purchase("ticket", "ticketPrice", "Price", {
    content = "ContentUpgradeTicketTxt", button = "UpgradeTicketPriceBtn",
    price = "UpgradeTicketPriceTxt", caption = "UpgradeTicketPriceInfoTxt", max = "MaxLevelTxt",
  }),
  purchase("seat", "seating", "Seat", {
    content = "ContentIncreaseSeatingTxt", amount = "AmountSeatingIncreaseTxt", button = "IncreaseSeatingBtn",
    price = "IncreaseSeatingTxt", caption = "IncreaseSeatingInfoTxt", max = "MaxSeatTxt",
  }, {
    room = 286,
    kit.group "lock" {
      place = at.right(212, 0, 72, 88),
      kit.icon "IconSeating" { place = at.center(0, 16, 96), scale = 0.5, icon = "lock" },
      kit.text "ContentLockUpgradeSeatingTxt" { place = at.bottom_strip(2, 32), color = colors.amber, wrap = false },
    },
  }),
  purchase("queue", "queue", "Queue", {
    content = "ContentIncreaseQueueTxt", amount = "AmountQueueIncreaseTxt", button = "IncreaseQueueBtn",
    price = "IncreaseQueueTxt", caption = "IncreaseQueueInfoTxt", max = "MaxQueueTxt",
  }),
}

-- It flies in from the left when a development is reached.
local banner = kit.image "SlideLvUp" {
  place = at.top(-640, -190, 520, 112), active = false, sprite = "skins/button_orange",
  kit.icon "left star" { place = at.left(-30, 6, 112), icon = "star" },
  kit.icon "right star" { place = at.right(-30, 6, 112), icon = "star" },
  kit.text "banner label" {
    place = at.fill(84, 2, 84, 10), style = "banner", on = "orange", key = "attraction_level_up",
  },
}

local function developmentRow(index, key)
  return kit.panel "development" {
    place = at.line(66), radius = 20,
    ItemMultiplier { index = index },
    kit.icon "level star" { place = at.left(10, 1, 46), icon = "star" },
    kit.text "LevelTxt" { place = at.left(62, 0, 76, 44), style = "heading", align = "Left", wrap = false },
    kit.text "development name" { place = at.fill(142, 2, 240, 2), key = key, size = 26, align = "Left" },
    kit.tag "bonus" {
      place = at.right(68, 0, 164, 46), color = colors.mint, textColor = colors.leaf, text = "",
      names = { label = "LevelMultiplierTxt" },
    },
    kit.image "tick socket" {
      place = at.right(12, 0, 46), sprite = "skins/disc", color = colors.sand,
      kit.icon "IconImg" {},
      index < 0 and kit.icon "opened" { icon = "check" },
    },
  }
end

local detail = kit.dialog "PopupDetail" {
  place = at.fill(), active = false, color = "orange", icon = "star", key = "attraction_developments",
  names = { close = "ClosePopupDetailBtn" },
  kit.vstack "developments" {
    place = at.fill(sheet.MARGIN, kit.TITLE_HEIGHT, sheet.MARGIN, 10), spacing = 8,
    developmentRow(-1, "attraction_opening"),
    each(DEVELOPMENTS, function(development, number) return developmentRow(number - 1, development.title) end),
  },
}

return kit.group "GameInParkInfoPopup" {
  GameInParkInfoPopup {},
  sheet.sliding {
    icon = "ticket", names = { title = "TitlePopupTxt", close = "ClosePopupGameInPark" },
    holdHint,
    income,
    sheet.level {
      level = "CurrentLevelTxt", goal = "MaxLevelFillAmountTxt", color = "orange", room = 192,
      caption = kit.text "TitleDescriptionTxt" { place = at.fill(8, -3), style = "label", size = 21, localized = true },
    },
    detailButton,
    sheet.figures {
      { "ticket", "PriceTxt", 210 },
      { "seat", "SeatTxt" },
      { "queue", "QueueTxt" },
      { "clock", "DurationTxt", 160 },
    },
    purchases,
    banner,
    detail,
  },
}
