-- How the three rarities of figures, fragments and eggs look, from the commonest up. `face` is one of the kit's.
local rarities = {
  { id = "NORMAL", name = "normal", face = "teal", card = "d3f5e6", glow = "5ff0c8", night = "12445e" },
  { id = "SPECIAL", name = "special", face = "purple", card = "ead9ff", glow = "d08cff", night = "351f74" },
  { id = "COLLECTOR", name = "collector", face = "orange", card = "ffe9ad", glow = "ffc83d", night = "6a2148" },
}

for index = 1, #rarities do
  local rarity = rarities[index]
  rarity.key = "rarity_" .. rarity.name
  rarity.fragment = "fragments/" .. rarity.name
  rarities[rarity.id] = rarity
end

return rarities
