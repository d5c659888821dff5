-- Lists, sliders and the other controls that are more than a button.

local at = require "lib.kit.at"
local basics = require "lib.kit.basics"
local buttons = require "lib.kit.buttons"
local colors = require "lib.kit.colors"
local define = require "lib.kit.define"
local gauges = require "lib.kit.gauges"

local TAP_SIZE = 72
local kit = {}

--- A scrolling list of `rows`, or a grid with `columns`. The game adds further rows to the part `content`.
kit.list = define({
  rows = {}, spacing = 12, padding = { 18, 12 }, columns = 1, names = { content = "list content" },
}, function(o)
  return {
    ScrollList { thumb = "skins/round", color = colors.ink .. "50" },
    (o.columns > 1 and basics.grid or basics.vstack)(o.names.content) {
      place = with(at.top_strip(0, 0), { fit = "Height" }),
      spacing = o.spacing, padding = o.padding, columns = o.columns, align = { 0.5, 1 },
      o.rows,
    },
  }
end)

kit.slider = define({
  place = at.line(TAP_SIZE), min = 0, max = 1, value = 0, wholeNumbers = false, color = "blue",
}, function(o)
  return {
    Image { color = colors.clear },
    Slider {
      min = o.min, max = o.max, value = o.value, wholeNumbers = o.wholeNumbers,
      handle = "slider handle", bar = "bar fill",
    },
    gauges.bar "slider track" {
      place = at.middle_strip(0, 24, 28), color = o.color,
      basics.image "slider handle" { place = at.size(56, 63), sprite = "skins/button_" .. o.color },
    },
  }
end)

local function field()
  return {
    Image { sprite = "skins/round", color = colors.sand, borderScale = 0.6 },
    basics.text "field label" { place = at.fill(18, 2, 56, 2), align = "Left", size = 27, wrap = false },
  }
end

kit.dropdown = define({ place = at.size(320, TAP_SIZE), options = {}, value = 0, onChange = false }, function(o)
  local below = with(at.bottom_strip(-4, 0), { pivot = { 0.5, 1 }, fit = "Height" })
  return {
    field(),
    Dropdown {
      options = o.options, value = o.value, label = "field label", list = "dropdown list", onChange = o.onChange or nil,
    },
    basics.icon "dropdown arrow" { place = at.right(14, 0, 36), icon = "arrow_down" },
    basics.card "dropdown list" {
      place = below, active = false,
      Canvas { order = 1000 },
      Layout { spacing = 6, padding = { 8, 8, 8, 16 } },
      each(o.options, function(option)
        return buttons.button(option) { place = at.line(TAP_SIZE), color = "blue", text = option, size = 26 }
      end),
    },
  }
end)

kit.input = define({ place = at.size(320, TAP_SIZE), placeholder = "", onSubmit = false }, function(o)
  return { field(), InputField { label = "field label", placeholder = o.placeholder, onSubmit = o.onSubmit or nil } }
end)

return kit
