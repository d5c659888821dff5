-- The sixth island: everything in flower.
return Texture {
  swatches = { grass = "a5e07a", leaf = "ff8fb8", leafLight = "ffc1da", leafDark = "e06fb0", blossom = "fff0f6" },
}
