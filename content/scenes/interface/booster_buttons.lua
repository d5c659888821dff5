-- What slides in: the boosters' buttons from the right, and the countdowns from the left.
local kit = require "lib.kit"
local slides = require "lib.booster_slides"
local at = kit.at

-- Low enough for the smallest of the constructions' sheets to cover them all.
local EDGE, BOTTOM, PITCH = 16, 158, 120

local BECKON = Clip {
  seconds = 2.4,
  turnKeys(child "button icon", {
    { 0, 0 }, { 0.06, { 0, 0, 9 } }, { 0.14, { 0, 0, -9 } }, { 0.22, { 0, 0, 6 } }, { 0.3, 0 }, { 1, 0 },
  }),
}

local function button(name, row, look)
  return kit.menu_button(name)(with(look, {
    place = at.bottom_right(EDGE - slides.button, BOTTOM + PITCH * row, 122, 112),
    interactable = false, greysOut = false,
    animate(BECKON, { randomStart = true }),
  }))
end

return {
  button("NotificationInvestorBtn", 0, { color = "orange", key = "offer_button_investor", icon = "offers/investor" }),
  button("NotificationCallShip", 1, { color = "blue", key = "offer_button_ship", icon = "offers/vip" }),
  button("NotificationFreeCheckinBtn", 2, { color = "green", key = "offer_button_check_in", icon = "offers/express" }),
  kit.countdown "CountDownFreeCheckIn" { row = 2, slide = slides.countdown, icon = "offers/express" },
  kit.countdown "CountDownMarketing" { row = 1, slide = slides.countdown, icon = "megaphone" },
}
