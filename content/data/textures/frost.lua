-- The second island: fresh snow on a sunny morning.
return Texture {
  snow = 0.4,
  snowFree = { "paving", "edging", "asphalt", "sand", "water" },
  swatches = { grass = "dcebf7", meadow = "eef6fc", sand = "e9e6da", paving = "e6d3bd", edging = "bfa78d", leaf = "2a9a78", leafLight = "4db893", palm = "2fa583" },
}
