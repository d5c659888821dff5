-- Frostbite Bay: fresh snow on a sunny morning.
return Texture {
  snow = 0.27,
  snowFree = { "grass", "meadow", "paving", "edging", "asphalt", "sand", "soil", "water" },
  light = "f4f8ff",
  water = { "7fdcf2", "5fc6ee", "48aae6", "3d94d9" },
  swatches = {
    grass = "e0edfa", meadow = "f0f7ff", soil = "b7c6e0", sand = "cfe3f2", paving = "f6e4cf", edging = "c9a98c",
    leaf = "239b78", leafLight = "45b98f", leafDark = "1b8670", palm = "2aa583", blossom = "ffb3d1", cap = "f4f9ff",
    rock = "98a3c2", rockDark = "707c9e", water = "7fd6f2",
  },
}
