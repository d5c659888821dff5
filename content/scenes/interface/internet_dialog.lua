-- What a device without a network is told. It lies above everything else, the loading cover included.
local kit = require "lib.kit"

return kit.group "DialogCheckInternet" {
  DialogCheckInternet { Dialog = "No internet", Ok = "OkBtn" },
  kit.group "No internet" {
    active = false,
    Canvas { order = 2000 },
    kit.backdrop "internet backdrop" {},
    kit.notice "notice" {
      key = "internet_title", icon = "globe", warns = true, textKey = "internet_message",
      accept = { name = "OkBtn", color = "red", key = "internet_quit" },
    },
  },
}
