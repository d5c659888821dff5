-- The colours of the first island. This is the list of all swatches: other textures name only those they change.
return Texture {
  swatches = {
    grass = "82d653",
    meadow = "9be066",
    soil = "a9794c",
    sand = "f7e3a5",
    paving = "f6e2b8",
    edging = "d9b883",
    asphalt = "70748a",
    leaf = "2fb457",
    leafLight = "58c84a",
    leafDark = "1f9e5c",
    palm = "2dbd62",
    blossom = "ff9ec4",
    trunk = "9a6238",
    rock = "9d9ab0",
    rockDark = "77748f",
    cap = "58c84a",
    gem = "b46bff",
    water = "4fd0e6",
    -- Roofs are swatches only so that snow settles on them.
    redRoof = "ff5d5d", orangeRoof = "ff7a45", thatchRoof = "ecbb55", tealRoof = "25c2b0", blueRoof = "4a74e6",
  },
}
