-- Groups, stacks, pictures and texts.

local at = require "lib.kit.at"
local colors = require "lib.kit.colors"
local define = require "lib.kit.define"

local SKIN_RADIUS = 32
local SMALLEST_TEXT = 20
local kit = {}

--- A rectangle that shows nothing itself.
kit.group = define({}, function() return {} end)

local function stack(flow)
  return define({ spacing = 12, padding = 0, align = 0.5, columns = 1 }, function(o)
    return { Layout { flow = flow, spacing = o.spacing, padding = o.padding, align = o.align, columns = o.columns } }
  end)
end
kit.vstack = stack "Column"
kit.hstack = stack "Row"
kit.grid = stack "Grid"

--- Any sprite, or plain colour without one. It lets taps through unless told otherwise.
kit.image = define({
  sprite = false, mode = "Stretch", color = colors.white, fill = 1, catchesTaps = false, enabled = true,
}, function(o)
  return {
    Image {
      sprite = o.sprite or nil, mode = o.mode, color = o.color, fill = o.fill, catchesTaps = o.catchesTaps,
      enabled = o.enabled,
    },
  }
end)

--- A picture in its own proportions. `icon` is a name in sprites/icons/, any sprite's path, or a portrait.
kit.icon = define({ icon = false, color = colors.white, enabled = true }, function(o)
  local isShort = type(o.icon) == "string" and not o.icon:find("/")
  local sprite = isShort and "icons/" .. o.icon or o.icon or nil
  return { Image { sprite = sprite, mode = "KeepAspect", color = o.color, catchesTaps = false, enabled = o.enabled } }
end)

local function rounded(skin, color)
  return define({ color = color, radius = 24, catchesTaps = true }, function(o)
    return {
      Image { sprite = skin, color = o.color, borderScale = o.radius / SKIN_RADIUS, catchesTaps = o.catchesTaps },
    }
  end)
end
--- A flat rounded rectangle.
kit.panel = rounded("skins/round", colors.white)
--- One that stands off its ground, with a lip and a shadow.
kit.card = rounded("skins/card", colors.paper)
--- Only the rim, to mark a choice.
kit.outline = rounded("skins/outline", colors.faces.green)

local styles = {
  -- On paper.
  heading = { size = 30, color = colors.ink },
  body = { size = 24, color = colors.ink },
  caption = { size = 21, color = colors.muted },
  -- On colour, or over the park.
  banner = { size = 56, color = colors.white, outline = 5, shadow = { 0, -4 } },
  title = { size = 38, color = colors.white, outline = 3.5, shadow = { 0, -2 } },
  label = { size = 27, color = colors.white, outline = 3 },
  counter = { size = 32, color = colors.white },
}
local overrides = { "text", "size", "minSize", "color", "align", "level", "wrap", "outline", "outlineColor", "icons" }

local textOptions = { style = "body", key = false, localized = false, upperCase = false, on = false }
for _, field in ipairs(overrides) do textOptions[field] = false end
textOptions.wrap = true

--- `key` is translated and `text` shown as it is; `localized` is for a text whose key the game sets. `on` names the
--- colour of the face beneath, whose shade then outlines it.
kit.text = define(textOptions, function(o, name)
  local fields = with(styles[o.style] or error(('"%s" has the unknown style "%s"'):format(name, o.style)), {})
  fields.outlineColor, fields.minSize = colors.shades[o.on], SMALLEST_TEXT
  for _, field in ipairs(overrides) do fields[field] = o[field] or fields[field] end
  fields.wrap = o.wrap
  return { Text(fields), (o.key or o.localized) and LocalizedText { key = o.key or nil, upperCase = o.upperCase } }
end)

--- A short remark on a tinted ground, such as "+50%".
kit.tag = define({
  place = at.size(100, 56), color = colors.butter, textColor = colors.amber, key = false, text = false,
  names = { label = "tag label" },
}, function(o)
  return {
    Image { sprite = "skins/round", color = o.color, borderScale = 0.5, catchesTaps = false },
    kit.text(o.names.label) { place = at.fill(6, 2), key = o.key, text = o.text, color = o.textColor },
  }
end)

--- An icon on a tinted square.
kit.tile = define({ place = at.size(88), icon = false, color = colors.sky, names = { icon = "tile icon" } }, function(o)
  return {
    Image { sprite = "skins/round", color = o.color, borderScale = 0.55, catchesTaps = false },
    kit.icon(o.names.icon) { place = at.fill(7), icon = o.icon },
  }
end)

--- The red dot that asks for attention, on its parent's top right corner. The game switches its image on and off.
kit.badge = define({ place = at.top_right(-12, -12, 42), enabled = true }, function(o)
  return {
    Image { sprite = "skins/badge", catchesTaps = false, enabled = o.enabled },
    animate(Clip { seconds = 1.2, pulse(child ".", { 0.08, 0.08, 0 }) }, { realTime = true }),
  }
end)

return kit
