-- What the boosters slide in: their buttons from the right, and the free check-in's countdown from the left.
local kit = require "lib.kit"
local slides = require "lib.booster_slides"
local at = kit.at

local EDGE, TOP, PITCH = 12, 578, 132

local BECKON = Clip {
  seconds = 2.4,
  turnKeys(child "button icon", {
    { 0, 0 }, { 0.06, { 0, 0, 9 } }, { 0.14, { 0, 0, -9 } }, { 0.22, { 0, 0, 6 } }, { 0.3, 0 }, { 1, 0 },
  }),
}

local function button(name, row, look)
  return kit.menu_button(name)(with(look, {
    place = at.top_right(EDGE - slides.button, TOP + PITCH * row, 116, 120), interactable = false, greysOut = false,
    animate(BECKON, { randomStart = true }),
  }))
end

return {
  button("NotificationInvestorBtn", 0, { color = "orange", key = "offer_button_investor", icon = "offers/investor" }),
  button("NotificationCallShip", 1, { color = "blue", key = "offer_button_ship", icon = "offers/vip" }),
  button("NotificationFreeCheckinBtn", 2, { color = "green", key = "offer_button_check_in", icon = "offers/express" }),
  kit.counter "CountDownFreeCheckIn" {
    place = at.top_left(22 - slides.countdown, 364, 176, 52), icon = "offers/express", text = "00:00",
    names = { value = "TimeTxt" },
  },
}
