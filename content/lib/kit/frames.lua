-- What popups and dialogs are made of.

local at = require "lib.kit.at"
local basics = require "lib.kit.basics"
local buttons = require "lib.kit.buttons"
local colors = require "lib.kit.colors"
local define = require "lib.kit.define"

--- A window's own content begins this far below its top.
local kit = { TITLE_HEIGHT = 88 }

--- Covers the whole window, whatever its shape, and catches every tap. `color = colors.clear` only catches.
kit.backdrop = define({ color = colors.dim, catchesTaps = true }, function(o)
  return { Image { color = o.color, coversScreen = true, catchesTaps = o.catchesTaps } }
end)

local titleOptions = {
  color = "coral", icon = false, key = false, text = false, localized = false, closes = true, onClose = false,
  names = { title = "title label", close = "ClosePopup", icon = "title icon" },
}

local function title(o)
  local left = o.icon and 100 or 26
  return {
    Image { sprite = "skins/round_top", color = colors.faces[o.color] },
    basics.panel "title gloss" { place = at.top_strip(7, 30, 14), color = "ffffff26", catchesTaps = false },
    basics.image "title lip" { place = at.bottom_strip(0, 5), color = colors.shades[o.color] .. "70" },
    o.icon and basics.icon(o.names.icon) { place = at.left(20, 2, 68), icon = o.icon },
    basics.text(o.names.title) {
      place = at.fill(left, 2, o.closes and 92 or left, 6), style = "title", on = o.color,
      align = o.closes and "Left" or "Center", key = o.key, text = o.text, localized = o.localized,
    },
    o.closes and buttons.close_button(o.names.close) { place = at.right(12, 0, 72, 74), onClick = o.onClose },
  }
end

kit.title_bar = define(with(titleOptions, { place = at.top_strip(0, kit.TITLE_HEIGHT) }), title)

local function window(place, entrance)
  return define(with(titleOptions, { place = place }), function(o)
    return {
      Image { sprite = "skins/card", color = colors.paper },
      basics.group "title bar" { place = at.top_strip(0, kit.TITLE_HEIGHT), title(o) },
      entrance or false,
    }
  end)
end

-- Slight, so that a button is where it will stay even for the quickest tap.
local POP_IN = Clip { seconds = 0.2, loop = false, scaleKeys(child ".", { { 0, 0.94 }, { 0.6, 1.02 }, { 1, 1 } }) }

--- Paper under a title bar, in the middle of the screen. `closes = false` leaves the close button out.
kit.dialog = window(at.size(620, 560), animate(POP_IN, { realTime = true, randomStart = false }))
--- The same over the lower half of the screen.
kit.sheet = window(at.bottom_strip(10, 650, 14))

--- A dialog that shows a picture and a few words, and is left by its buttons: `accept`, and perhaps `decline` to the
--- left of that. Each is a button's fields with its `name`.
function kit.notice(name)
  return function(o)
    local function answer(fields, color)
      fields = with({ place = at.size(o.decline and 278 or 320, 92), color = color }, fields)
      local buttonName = fields.name
      fields.name = nil
      return buttons.button(buttonName)(fields)
    end
    return kit.dialog(name) {
      place = at.size(620, 570), color = o.color, key = o.key, closes = false,
      basics.image "notice disc" {
        place = at.top(0, kit.TITLE_HEIGHT + 20, 176), sprite = "skins/disc", color = colors.sky,
        basics.icon "notice icon" { place = at.fill(20), icon = o.icon },
        o.warns and basics.icon "notice warning" { place = at.bottom_right(-18, -2, 80), icon = "warning" } or false,
      },
      basics.text(o.textName or "notice text") { place = at.fill(30, 288, 30, 130), key = o.textKey, size = 26 },
      basics.hstack "answers" {
        place = at.bottom_strip(30, 92), spacing = 16,
        o.decline and answer(o.decline, "slate") or false,
        answer(o.accept, "green"),
      },
    }
  end
end

--- One line of a list: an icon on a tile, a heading above a caption, and `room` on the right for a button.
kit.row = define({
  place = at.line(112), icon = false, key = false, text = false, captionKey = false, caption = false, localized = false,
  upperCase = false, color = colors.white, room = 216,
  names = { icon = "row icon", title = "row title", caption = "row caption" },
}, function(o)
  local left = o.icon and 114 or 22
  local hasCaption = o.captionKey or o.caption
  return {
    Image { sprite = "skins/round", color = o.color, borderScale = 0.75 },
    o.icon and basics.tile "row tile" { place = at.left(12, 0, 88), icon = o.icon, names = { icon = o.names.icon } },
    basics.text(o.names.title) {
      place = hasCaption and at.middle_strip(21, 42, left, o.room) or at.fill(left, 6, o.room, 6),
      style = "heading", align = "Left", key = o.key, text = o.text, localized = o.localized, upperCase = o.upperCase,
    },
    hasCaption and basics.text(o.names.caption) {
      place = at.middle_strip(-21, 54, left, o.room), style = "caption", align = "Left",
      key = o.captionKey, text = o.caption, localized = o.localized,
    },
  }
end)

return kit
