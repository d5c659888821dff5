-- An attraction's row in the statistics tab; a tap opens its popup.
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

local function figure(name, key, captionName)
  return kit.panel "figure" {
    place = at.line(68), color = colors.sand, radius = 16,
    kit.text(captionName or "figure caption") { place = at.top_strip(3, 28, 6), key = key, style = "caption" },
    kit.text(name) { place = at.bottom_strip(4, 34, 6), wrap = false },
  }
end

return kit.group "GameInParkStatsUI" {
  place = at.line(196),
  GameInParkStatsUI {},
  kit.card "Bg" {
    color = colors.white,
    Button {},
    kit.image "landscape" {
      place = at.top_left(12, 10, 138, 92), sprite = "cards/sunny",
      kit.icon "Icon" { place = at.fill(4, 2) },
    },
    kit.text "TitleTxt" { place = at.top_strip(10, 44, 166, 64), style = "heading", align = "Left", localized = true },
    kit.panel "level" {
      place = at.top_left(166, 58, 168, 40), color = colors.butter, radius = 14,
      kit.text "level label" { place = at.fill(8, 0, 62, 0), key = "stats_level", size = 22, color = colors.amber },
      kit.text "LevelTxt" { place = at.right(8, 0, 54, 40), color = colors.amber, wrap = false },
    },
    kit.text "StatusProfitTxt" {
      place = at.top_strip(58, 40, 348, 64), color = colors.shades.purple, align = "Left", localized = true,
    },
    kit.icon "open arrow" { place = at.top_right(14, 34, 44), icon = "arrow_right", color = colors.faces.blue },
    kit.hstack "figures" {
      place = at.bottom_strip(18, 68, 12), spacing = 8,
      figure("ValueTxt", "stats_ticket", "ContentTxt"),
      figure("ProfitTxt", "stats_earnings"),
      figure("CapacityTxt", "stats_capacity"),
    },
  },
}
