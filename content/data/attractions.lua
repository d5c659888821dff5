-- The nine attractions, in the order of their sections. The first three come with the first island, and then one with
-- each. A new one costs a few minutes of the income at which it comes within reach, and outgrows all before it.
local attraction = require "data.lib.attraction"

return ListGameInParkData {
  lstGameInParkContentData = each({
    { kind = "ROLLER_COASTER", name = "coaster", seconds = 25, build = 0,      ticket = 1,     level = 8 },
    { kind = "GROUND_FERRIS",  name = "eggs",    seconds = 20, build = 2500,   ticket = 10,    level = 150 },
    { kind = "WHEEL",          name = "wheel",   seconds = 30, build = 2.5e5,  ticket = 300,   level = 1e4 },
    { kind = "BALLOON",        name = "balloon", seconds = 36, build = 1.7e7,  ticket = 3000,  level = 7e5 },
    { kind = "UpDownGame",     name = "drop",    seconds = 24, build = 6e8,    ticket = 3.7e4, level = 2.3e7 },
    { kind = "CINEMA",         name = "cinema",  seconds = 32, build = 5e10,   ticket = 4.7e5, level = 2e9 },
    { kind = "RIVER_GAME",     name = "river",   seconds = 34, build = 3e12,   ticket = 5.8e6, level = 1.3e11 },
    { kind = "HILL_TRACK",     name = "hill",    seconds = 30, build = 2.2e14, ticket = 7.3e7, level = 9e12 },
    { kind = "WATER_DINO",     name = "lagoon",  seconds = 36, build = 1.6e16, ticket = 9.3e8, level = 6.4e14 },
  }, attraction),
}
