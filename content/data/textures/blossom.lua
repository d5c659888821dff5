-- Blossom Reef: everything in flower, on pink sand in a turquoise sea.
return Texture {
  water = { "b4f7e4", "6febd6", "38d5d0", "22bccf" },
  swatches = {
    grass = "98e286", meadow = "b5ee9a", sand = "ffe2d6", paving = "fdebdd", edging = "eab0a6",
    leaf = "ff94bd", leafLight = "ffc4dc", leafDark = "36b884", palm = "3ccb8c", blossom = "d9a8ff", cap = "ffb5d2",
    trunk = "96604f", rock = "bdb2d6", rockDark = "978bb8", water = "6febd6",
  },
}
