-- The page that explains the letters behind large amounts of money.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

-- From a thousand upwards.
local SUFFIXES = { "k", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "d", "U", "D" }
local FACES = { "green", "teal", "blue", "purple", "pink", "coral", "orange" }

local function unit(suffix, index)
  local face = FACES[(index - 1) // 2 + 1]
  return kit.panel("unit " .. index) {
    place = at.line(80), radius = 20,
    kit.panel "unit tile" {
      place = at.left(10, 0, 84, 60), color = colors.faces[face], radius = 16,
      kit.text "suffix" { text = suffix, style = "title", size = 42, on = face, wrap = false },
    },
    kit.text "zeros" {
      place = at.fill(112, 4, 10, 4), key = "money_format_zeros#" .. 3 * index, size = 27, align = "Left",
    },
  }
end

return kit.group "CurrencyInfoPopup" {
  CurrencyInfoPopup {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "page backdrop" { color = colors.clear },
    kit.dialog "page" {
      place = at.size(660, 836), color = "purple", icon = "money", key = "money_format_title",
      names = { close = "CloseBtn" },
      kit.text "explanation" { place = at.top_strip(kit.TITLE_HEIGHT + 12, 70, 40), key = "money_format_caption" },
      kit.grid "units" {
        place = at.fill(20, kit.TITLE_HEIGHT + 94, 20, 30), columns = 2, spacing = 10, align = { 0, 1 },
        each(SUFFIXES, unit),
      },
    },
  },
}
