-- The last row of the island list: the sea goes on.
local kit = require "lib.kit"

return kit.row "HiddenIslandUI" {
  icon = "islands/uncharted", key = "islands_hidden", captionKey = "islands_hidden_how", color = kit.colors.sand,
  room = 14,
}
