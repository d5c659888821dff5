-- An attraction's card in the build tab. Its foot shows the price, that it is open, or the island that it comes with.
local card = require "prefabs.Constructions.lib.build_card"
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

return card.frame "BuildNewGameUI" {
  BuildNewGameUI {},
  kit.text "ContentTxt" { place = card.FOOT, style = "caption", size = 24, localized = true },
  kit.price_button "BuildNewGameBtn" {
    place = card.FOOT, key = "build", names = { caption = "BuildTxt", price = "PriceTxt" },
  },
  kit.panel "IconBuyed" {
    place = at.bottom_strip(28, 68, 16), active = false, color = colors.mint, radius = 22,
    kit.icon "open tick" { place = at.left(18, 0, 48), icon = "check" },
    kit.text "open label" { place = at.fill(70, 2, 50, 2), key = "build_open", style = "heading", color = colors.leaf },
  },
  kit.button "VisitBtn" {
    place = at.top(0, 144, 250, 72), active = false, color = "blue", icon = "island", key = "build_visit", size = 26,
  },
}
