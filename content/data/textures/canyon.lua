-- The fourth island: red rock and dry grass.
return Texture {
  swatches = { grass = "e6bf6a", meadow = "f0d083", rock = "d9825b", rockDark = "b05f48", leaf = "7fae45", leafLight = "b3c24a" },
}
