-- The measures that the fairground rides' models and templates must agree on. Lists of three go by model level.
return {
  whirl = {
    deck = 0.9, deckRadius = 7.7, cupRadius = 2.4, nestTop = { 1.7, 2.7, 4.6 },
    cupRing = 5.2, track = 10.2, -- from the nest to the cups, and to where the mother runs
  },
  wheel = {
    radius = { 7, 8.4, 9.8 },
    lean = 24, -- degrees backwards
    clearance = 2.9, -- the hub is this much higher than the radius
    reach = 2.2, drop = 2.5, -- from the rim forward to a gondola's hook, and from there down to its floor
    bearer = 2.4, bearerTurn = 62, -- from the rim out to a bearer's neck, and how far it is turned from the front
    yoke = 1.7, -- from the hub back to the bone
  },
  balloon = {
    padLine = -6.5, pads = { 3.4, -3.4, 10.2, -10.2 }, deck = 0.6, -- the pads' x, each one's z, and their height
    ropes = 5, radius = { 2.5, 2.8, 3.1 }, eyrie = { 3.5, 5.5, 7.5 },
  },
  cinema = {
    screen = { 5.2, 6.3, 7.4 }, -- half its width
    tilt = 30, picture = 1.2, -- the frill's lean in degrees, and how far up it the screen's middle is
    seatPitch = 1.35, cushion = 0.85,
  },
}
