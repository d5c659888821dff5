-- What a device without a network is told. It lies above everything else, the loading cover included.
local kit = require "lib.kit"
local at = kit.at

return kit.group "DialogCheckInternet" {
  DialogCheckInternet { Dialog = "No internet", Ok = "OkBtn" },
  kit.group "No internet" {
    active = false,
    Canvas { order = 2000 },
    kit.backdrop "internet backdrop" {},
    kit.dialog "notice" {
      place = at.size(580, 530), key = "internet_title", closes = false,
      kit.icon "globe" {
        place = at.top(0, kit.TITLE_HEIGHT + 24, 150), icon = "globe",
        kit.icon "warning" { place = at.bottom_right(-26, -6, 84), icon = "warning" },
      },
      kit.text "message" { place = at.top_strip(280, 110, 36), key = "internet_message", size = 26 },
      kit.button "OkBtn" { place = at.bottom(0, 34, 280, 90), color = "red", key = "internet_quit" },
    },
  },
}
