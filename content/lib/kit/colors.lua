-- The interface's colours.

return {
  ink = "2b2d5c",
  muted = "76729a",
  white = "ffffff",
  paper = "fff8ea",
  -- What lies on paper: chips, the tiles behind icons, tags, and the empty part of a bar.
  sand = "f3e7cc",
  sky = "e2f1ff",
  butter = "ffe8b3",
  mint = "dcf7d9",
  track = "d9d3cd",
  -- Text in a colour, on paper.
  amber = "c97508",
  leaf = "1f8a3d",
  gold = "ffcf33",
  -- What lies over the park.
  smoke = "2b2d5ce0",
  dim = "14163aa8",
  haze = "14163a70",
  clear = "00000000",

  -- The colours of buttons, title bars and bars: the face, and the shade that outlines text on it.
  faces = {
    green = "4fd463", blue = "3fa7ff", orange = "ffb02e", red = "ff4d5e", pink = "ff6f8e", purple = "b46bff",
    slate = "7f88bd", coral = "ff7a45", teal = "2ec2b0", white = "ffffff",
  },
  shades = {
    green = "1c7d37", blue = "1a5fb0", orange = "b06200", red = "a81c32", pink = "b53052", purple = "6d2fb8",
    slate = "424878", coral = "b8431a", teal = "137a70", white = "2b2d5c",
  },
}
