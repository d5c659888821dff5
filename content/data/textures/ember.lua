-- The seventh island: the volcano at sunset.
return Texture {
  light = "ffe6d2",
  swatches = { grass = "8a7a9c", leaf = "ff8a3d", leafLight = "ffbe3d", leafDark = "e0524a", sand = "5d566e" },
}
