-- Comet's Landing: stardust has turned the land violet and set the plants aglow.
return Texture {
  light = "f0eaff",
  water = { "9ff5f0", "68b8f5", "5a7fe6", "4a55c4" },
  swatches = {
    grass = "9a86e3", meadow = "b09cf0", soil = "6a55ad", sand = "f2d9f5", paving = "fbeadf", edging = "d19fd6",
    asphalt = "57568a", leaf = "2fd6c0", leafLight = "8af0b0", leafDark = "35a5e0", palm = "35d9c4", blossom = "ff7ad1",
    cap = "6ff0d0", trunk = "5d4591", rock = "7a76ad", rockDark = "585485", gem = "ffe45c", water = "7fe0f5",
  },
}
