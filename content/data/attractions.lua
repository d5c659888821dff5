-- The nine attractions, in the order of their sections. The first three come with the first island, and then one with
-- each. A new one is built about a third of the way through its island, and reaches level 100, and with it its last
-- model, shortly before the next island can be paid for. Its first ticket is about 25 times that of the one before.
local attraction = require "data.lib.attraction"

return ListGameInParkData {
  lstGameInParkContentData = each({
    { kind = "ROLLER_COASTER", name = "coaster", seconds = 25, build = 0,      ticket = 1,      level = 10 },
    { kind = "GROUND_FERRIS",  name = "eggs",    seconds = 24, build = 4000,   ticket = 12,     level = 320 },
    { kind = "WHEEL",          name = "wheel",   seconds = 30, build = 1.5e6,  ticket = 200,    level = 6500 },
    { kind = "BALLOON",        name = "balloon", seconds = 32, build = 3.5e8,  ticket = 5800,   level = 7e5 },
    { kind = "UpDownGame",     name = "drop",    seconds = 26, build = 4e10,   ticket = 1.5e5,  level = 8.5e7 },
    { kind = "CINEMA",         name = "cinema",  seconds = 30, build = 6.5e12, ticket = 3.8e6,  level = 1.4e10 },
    { kind = "RIVER_GAME",     name = "river",   seconds = 30, build = 1.1e15, ticket = 1.1e8,  level = 2.3e12 },
    { kind = "HILL_TRACK",     name = "hill",    seconds = 28, build = 2e17,   ticket = 2.7e9,  level = 4.2e14 },
    { kind = "WATER_DINO",     name = "lagoon",  seconds = 30, build = 2.5e19, ticket = 7e10,   level = 5e16 },
  }, attraction),
}
