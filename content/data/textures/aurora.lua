-- Aurora Peak: deep snow in the violet and green of the northern lights.
return Texture {
  snow = 0.33,
  snowFree = { "grass", "meadow", "paving", "edging", "asphalt", "sand", "soil", "water", "gem" },
  light = "eceeff",
  water = { "9ff7dc", "5fcfe0", "5a8fe0", "5563c9" },
  swatches = {
    grass = "e2e6fc", meadow = "e2f8f6", soil = "a9a2dc", sand = "bcd4f5", paving = "f7e6da", edging = "b69fc4",
    asphalt = "666a94", leaf = "2aa9b5", leafLight = "55d6b8", leafDark = "3a86b8", palm = "35b5b0", blossom = "c79bff",
    cap = "f1f0ff", trunk = "735a7d", rock = "92a9e3", rockDark = "6c7cc2", gem = "6ff2e0", water = "8ff0e0",
  },
}
