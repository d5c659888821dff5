-- Widgets that show a number.

local at = require "lib.kit.at"
local basics = require "lib.kit.basics"
local colors = require "lib.kit.colors"
local define = require "lib.kit.define"

-- Large enough that a skin's corners meet, whatever the widget's height.
local FULLY_ROUND = 4
local kit = {}

--- A progress bar. The game sets the fill of the part `fill`; with `text` the part `label` lies over it.
kit.bar = define({
  place = at.line(32), color = "orange", trackColor = colors.track, fill = 0, text = false,
  names = { fill = "bar fill", label = "bar label" },
}, function(o)
  return {
    Image { sprite = "skins/round", color = o.trackColor, borderScale = FULLY_ROUND, catchesTaps = false },
    basics.group(o.names.fill) {
      Image {
        sprite = "skins/bar", mode = "Bar", color = colors.faces[o.color], fill = o.fill, borderScale = FULLY_ROUND,
        catchesTaps = false,
      },
    },
    o.text and basics.text(o.names.label) {
      place = at.fill(4, -4), style = "label", size = 22, text = o.text, wrap = false,
    },
  }
end)

--- An icon and a value, side by side on paper.
kit.chip = define({
  place = at.line(60), icon = false, text = "", color = colors.sand,
  names = { icon = "chip icon", value = "chip value" },
}, function(o)
  return {
    Image { sprite = "skins/round", color = o.color, borderScale = 0.6, catchesTaps = false },
    o.icon and basics.icon(o.names.icon) { place = at.left(9, 0, 44), icon = o.icon },
    basics.text(o.names.value) {
      place = at.fill(o.icon and 59 or 8, 2, 6, 2), text = o.text, size = 27, wrap = false,
      align = o.icon and "Left" or "Center",
    },
  }
end)

--- A dark pill over the park, with an icon on its left end. It is tapped a little beyond its edges, being lower than a
--- finger needs. When the text begins with an icon's tag (`isTagged`), the large icon takes that one's place.
kit.counter = define({
  place = at.size(200, 52), icon = false, text = "", isTagged = false,
  names = { icon = "counter icon", value = "counter value" },
}, function(o)
  return {
    Image { sprite = "skins/round", color = colors.smoke, borderScale = FULLY_ROUND },
    basics.image "counter reach" { place = at.fill(0, -10), color = colors.clear, catchesTaps = true },
    basics.icon(o.names.icon) { place = at.left(-6, 0, 62), icon = o.icon },
    basics.text(o.names.value) {
      place = at.fill(o.isTagged and 14 or 58, 0, 12, 0), style = "counter", text = o.text, wrap = false,
      icons = o.isTagged and "blank",
    },
  }
end)

--- The time left of a boost, in the `row`th place below the money. It waits `slide` beyond where it is seen.
kit.countdown = function(name)
  return function(o)
    return basics.panel(name) {
      place = at.top_left(20 - o.slide, 214 + 62 * o.row, 190, 48), color = colors.smoke, catchesTaps = false,
      basics.icon "countdown icon" { place = at.left(-8, 1, 58), icon = o.icon },
      basics.text "TimeTxt" { place = at.fill(52, 0, 12, 0), style = "counter", size = 26, wrap = false },
    }
  end
end

return kit
