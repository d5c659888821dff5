-- The nine attractions, in the order of their sections. The first three come with the first island, and then one with
-- each. A new one is built about a third of the way through its island, and reaches level 100, and with it its last
-- model, shortly before the next island can be paid for. Its first ticket is about 25 times that of the one before.
local attraction = require "data.lib.attraction"

return ListGameInParkData {
  lstGameInParkContentData = each({
    { kind = "ROLLER_COASTER", name = "coaster", seconds = 25, build = 0,      ticket = 1,      level = 10 },
    { kind = "GROUND_FERRIS",  name = "eggs",    seconds = 24, build = 7500,   ticket = 12,     level = 320 },
    { kind = "WHEEL",          name = "wheel",   seconds = 30, build = 1.8e6,  ticket = 200,    level = 8000 },
    { kind = "BALLOON",        name = "balloon", seconds = 32, build = 3.5e8,  ticket = 5000,   level = 7e5 },
    { kind = "UpDownGame",     name = "drop",    seconds = 26, build = 4e10,   ticket = 1.25e5, level = 8.5e7 },
    { kind = "CINEMA",         name = "cinema",  seconds = 30, build = 6.5e12, ticket = 3e6,    level = 1.4e10 },
    { kind = "RIVER_GAME",     name = "river",   seconds = 30, build = 1.1e15, ticket = 8e7,    level = 2.3e12 },
    { kind = "HILL_TRACK",     name = "hill",    seconds = 28, build = 2e17,   ticket = 2e9,    level = 4.2e14 },
    { kind = "WATER_DINO",     name = "lagoon",  seconds = 30, build = 2.5e19, ticket = 5e10,   level = 5e16 },
  }, attraction),
}
