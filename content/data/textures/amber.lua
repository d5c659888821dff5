-- Amber Woods: a golden autumn afternoon.
return Texture {
  light = "fff7ea",
  water = { "9aeadb", "5fd3cf", "35b5c6", "2898bd" },
  swatches = {
    grass = "b9cc4f", meadow = "d3d965", sand = "f8dfa2", paving = "fae6c2", edging = "cf9f68",
    leaf = "f58a24", leafLight = "ffc12e", leafDark = "dc502b", palm = "86b53a", blossom = "e8404a", cap = "f0a530",
    trunk = "85502f", rock = "b5a098", rockDark = "8d7772", gem = "ffab1f", water = "5fd3cf",
  },
}
