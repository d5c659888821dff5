-- The one set of widgets from which every screen is built (docs/interface.md).
--
--   local kit = require "lib.kit"
--   local at = kit.at
--   kit.button "ClaimBtn" { place = at.bottom(0, 24, 240, 80), color = "green", key = "claim" }

local kit = { at = require "lib.kit.at", colors = require "lib.kit.colors", define = require "lib.kit.define" }
for _, family in ipairs { "basics", "buttons", "gauges", "controls", "frames" } do
  kit = with(kit, require("lib.kit." .. family))
end
return kit
