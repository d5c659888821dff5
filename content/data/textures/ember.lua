-- Ember Atoll: red earth and black sand at sunset.
return Texture {
  light = "ffe9d6",
  water = { "8fe8dc", "4fbfd0", "3a8fc4", "3a6bb0" },
  swatches = {
    grass = "d98f5f", meadow = "e8a86b", soil = "74494a", sand = "675c72", paving = "fbe6c8", edging = "96605a",
    asphalt = "5c586e", leaf = "e8483d", leafLight = "ffb833", leafDark = "4f9a5c", palm = "5cad54", blossom = "ff7a33",
    cap = "ff8a3d", trunk = "5c3c3c", rock = "6e6178", rockDark = "51475e", water = "4fbfd0",
  },
}
