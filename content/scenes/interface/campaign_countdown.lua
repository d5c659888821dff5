-- The time left of a marketing campaign. It waits beyond the left edge until one runs.
local kit = require "lib.kit"
local at = kit.at

return kit.panel "CountDownMarketing" {
  place = at.top_left(-232, 278, 196, 48), color = kit.colors.smoke, catchesTaps = false,
  kit.icon "countdown icon" { place = at.left(-6, 2, 58), icon = "megaphone" },
  kit.text "TimeTxt" { place = at.fill(54, 0, 12, 0), style = "counter", size = 26, wrap = false },
}
