-- Frostbite Bay: fresh snow on a sunny morning.
return Texture {
  snow = 0.27,
  snowFree = { "grass", "meadow", "paving", "edging", "asphalt", "sand", "soil", "water" },
  light = "f4f8ff",
  water = { "b8f0f5", "84d8f0", "58b6e8", "3d94d9" },
  swatches = {
    grass = "e0edfa", meadow = "f0f7ff", soil = "b7c6e0", sand = "cfe3f2", paving = "ecd6bb", edging = "bd9f82",
    leaf = "239b78", leafLight = "45b98f", leafDark = "1b8670", palm = "2aa583", blossom = "ffb3d1", cap = "f4f9ff",
    rock = "98a3c2", rockDark = "707c9e", water = "9fe3f5",
  },
}
