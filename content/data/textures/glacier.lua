-- The fifth island: blue ice.
return Texture {
  snow = 0.6,
  snowFree = { "paving", "edging", "asphalt", "sand", "water" },
  swatches = { grass = "c4e4f7", meadow = "dff2fc", sand = "cfe6f2", rock = "8fc4e8", rockDark = "679bd1" },
}
