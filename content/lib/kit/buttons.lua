-- Buttons. Their colours are those of sprites/skins/button_*.svg; the game may tint the white one as it likes.

local at = require "lib.kit.at"
local basics = require "lib.kit.basics"
local colors = require "lib.kit.colors"
local define = require "lib.kit.define"

-- The height of the lip and shadow below a button's face.
local LIP = 10
local kit = {}

local function skin(color)
  return Image { sprite = "skins/button_" .. color, greySprite = "skins/button_white" }
end

--- A kind of button, whose face `face(options)` fills.
local function button(defaults, face)
  local shared = { color = "green", onClick = false, interactable = true, greysOut = true }
  return define(with(shared, defaults), function(o)
    return {
      skin(o.color),
      Button { onClick = o.onClick or nil, interactable = o.interactable, greysOut = o.greysOut },
      face(o),
    }
  end)
end

local function label(name, o, fields)
  return basics.text(name)(with({ style = "label", on = o.color, key = o.key, text = o.text }, fields))
end

--- With an icon, a text, or an icon to the left of a text.
kit.button = button({
  place = at.size(240, 84), icon = false, key = false, text = false, localized = false, size = 30,
  names = { icon = "button icon", label = "button label" },
}, function(o)
  local hasLabel = o.key or o.text or o.localized
  local iconPlace = hasLabel and at.left(16, LIP / 2, 52) or at.fill(11, 8, 11, LIP + 6)
  return {
    o.icon and basics.icon(o.names.icon) { place = iconPlace, icon = o.icon },
    hasLabel and label(o.names.label, o, {
      place = at.fill(o.icon and 72 or 12, 2, 12, LIP), size = o.size, localized = o.localized,
    }),
  }
end)

--- A large icon above a word, as in the row at the foot of the screen.
kit.menu_button = button({
  place = at.size(150, 116), color = "blue", icon = false, key = false, text = false,
  names = { icon = "button icon", label = "button label" },
}, function(o)
  return {
    basics.icon(o.names.icon) { place = at.fill(8, -8, 8, LIP + 34), icon = o.icon },
    label(o.names.label, o, { place = at.bottom_strip(LIP + 2, 36, 3), size = 25, wrap = false }),
  }
end)

kit.close_button = button({ place = at.top_right(10, 8, 72, 74), color = "red" }, function()
  return { basics.icon "close cross" { place = at.fill(14, 10, 14, LIP + 9), icon = "close" } }
end)

--- A caption above a price, which the game writes with its icon's tag; `icon` is for a price that comes without one,
--- and is hidden with the price, or with the caption if it is `iconInCaption`.
--- The part `max`, a plate that no longer looks like a button, covers both when it is shown.
kit.price_button = button({
  place = at.right(12, 0, 196, 96), key = "kit_upgrade", text = false, price = "", icon = false, maxKey = "kit_max",
  iconInCaption = false,
  names = { caption = "button caption", price = "button price", max = "button max" },
}, function(o)
  local function icon(place) return o.icon and basics.icon "price icon" { place = place, icon = o.icon } end
  return {
    label(o.names.caption, o, {
      place = at.top_strip(5, 32, 8), size = 23, wrap = false, key = not o.text and o.key, localized = true,
      o.iconInCaption and icon(at.top_left(8, 37, 35)),
    }),
    basics.text(o.names.price) {
      place = o.icon and with(at.center(20, -11, 0, 48), { fit = "Width", maxWidth = 140 })
        or at.fill(8, 35, 8, LIP + 3),
      style = "label", on = o.color, text = o.price, size = 29, wrap = false,
      not o.iconInCaption and icon(at.left(-39, 0, 35)),
    },
    basics.panel(o.names.max) {
      active = false, place = at.fill(-1), color = colors.butter, radius = 21,
      CanvasGroup { keepsColors = true },
      basics.icon "max star" { place = at.top(0, 9, 42), icon = "star" },
      basics.text "max label" { place = at.bottom_strip(7, 40, 10), size = 28, color = colors.amber, key = o.maxKey },
    },
  }
end)

--- A strip that shares its width among the tabs in it.
kit.tabs = define({ place = at.top_strip(0, 84, 16) }, function() return { Layout { flow = "Row", spacing = 8 } } end)

--- The part `selected` is an image in the tab's colour, which the game fades in while the tab is open.
kit.tab = define({
  color = "blue", icon = false, key = false, text = false, selected = false, onClick = false,
  names = { selected = "tab selected", label = "tab label" },
}, function(o)
  return {
    skin "slate",
    Button { onClick = o.onClick or nil },
    basics.image(o.names.selected) {
      sprite = "skins/button_" .. o.color, color = colors.white .. (o.selected and "ff" or "00"),
    },
    o.icon and basics.icon "tab icon" { place = at.left(12, LIP / 2, 46), icon = o.icon },
    label(o.names.label, o, { place = at.fill(o.icon and 60 or 12, 2, 12, LIP), size = 25, on = "slate" }),
  }
end)

return kit
