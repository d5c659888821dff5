-- The measures that the fairground rides' models and templates must agree on.
return {
  whirl = { deck = 0.9, deckRadius = 7.7, cupRing = 5.2, cupRadius = 2.4, track = 10.2, nestTop = { 1.7, 2.7, 4.6 } },
  wheel = { radius = { 7, 8.4, 9.8 }, lean = 24, clearance = 2.9, reach = 3.1, drop = 2.5, bearer = 2.4, bearerTurn = 62, yoke = 1.7 },
  balloon = { pads = { 3.4, -3.4, 10.2, -10.2 }, padLine = -6.5, deck = 0.6, ropes = 5, radius = { 2.5, 2.8, 3.1 }, eyrie = { 3.5, 5.5, 7.5 } },
  cinema = { screen = { 5.2, 6.3, 7.4 }, tilt = 30, picture = 1.2, seatPitch = 1.35, cushion = 0.85 },
}
