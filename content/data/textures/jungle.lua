-- The third island: deep, wet jungle.
return Texture {
  swatches = { grass = "4dbb5a", meadow = "6ccb5f", leaf = "1a9a55", leafLight = "3fb84a", leafDark = "12805a", blossom = "ff6f61" },
}
