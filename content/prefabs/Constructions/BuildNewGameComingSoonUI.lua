-- The card that closes the build tab's list.
local card = require "prefabs.Constructions.lib.build_card"
local kit = require "lib.kit"

return card.frame "BuildNewGameComingSoonUI" {
  landscape = "cards/sunny", icon = "egg", key = "build_coming_soon",
  card.plate,
  kit.text "caption" { place = card.WORDS, style = "caption", size = 24, key = "build_coming_soon_caption" },
}
