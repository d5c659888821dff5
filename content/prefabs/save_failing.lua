-- Stays over everything while the save cannot be written (`SaveFailingNotice`). The park goes on beneath it.
local kit = require "lib.kit"
local at = kit.at

local ABOVE_EVERYTHING = 2000

return object "SaveFailing" {
  Canvas { order = ABOVE_EVERYTHING },
  SaveFailingNotice { Banner = "save failing banner", Message = "SaveFailingTxt" },
  kit.card "save failing banner" {
    active = false, place = at.top_strip(180, 132, 24), catchesTaps = false,
    kit.icon "save failing icon" { place = at.left(20, 0, 76), icon = "warning" },
    kit.text "SaveFailingTxt" { place = at.fill(112, 10, 22, 10), align = "Left", size = 23 },
  },
}
