-- An attraction's card in the build tab. Its foot shows the price, that it is open, or the island that it comes with.
local card = require "prefabs.Constructions.lib.build_card"
local kit = require "lib.kit"
local at, colors = kit.at, kit.colors

return card.frame "BuildNewGameUI" {
  BuildNewGameUI {},
  card.plate,
  kit.text "ContentTxt" { place = card.WORDS, style = "caption", size = 24, localized = true },
  kit.price_button "BuildNewGameBtn" {
    place = card.FOOT, key = "build", names = { caption = "BuildTxt", price = "PriceTxt" },
  },
  kit.panel "IconBuyed" {
    place = card.PLATE, active = false, color = colors.mint, radius = 22,
    kit.icon "open tick" { place = at.left(18, 0, 48), icon = "check" },
    kit.text "open label" { place = at.fill(70, 2, 50, 2), key = "build_open", style = "heading", color = colors.leaf },
  },
  kit.button "VisitBtn" {
    place = at.top_strip(146, 72, 16), active = false, color = "blue", icon = "island", key = "build_visit", size = 26,
  },
}
