-- Clips for the figures of lib/person.lua.
local person = require "lib.person"

local THIGH = 0.12

return {
  idle = Clip {
    seconds = 4.2,
    swing("head", { 0, 24, 0 }), swing("body", { 0, 0, 3 }, { times = 2 }), hop("body", { 0, 0.03, 0 }, { times = 4 }),
    bend("armR", { -35, 0, 0 }), swing("armL", { 8, 0, 0 }, { times = 2 }),
  },
  -- The right arm stays in front, where a guest carries food.
  walk = Clip {
    seconds = 0.5,
    swing("legL", { 42, 0, 0 }), swing("legR", { 42, 0, 0 }, { lag = 0.5 }),
    swing("armL", { 42, 0, 0 }, { lag = 0.5 }), bend("armR", { -30, 0, 0 }), swing("armR", { 20, 0, 0 }),
    swing("body", { 0, 6, 3 }), hop(WHOLE, { 0, 0.09, 0 }, { times = 2 }),
  },
  -- The object's position is the top of the seat.
  sit = Clip {
    seconds = 2.6,
    shift(WHOLE, { 0, THIGH - person.HIP, 0 }), bend("legL", { -82, 0, 0 }), bend("legR", { -82, 0, 0 }),
    bend("armL", { -62, 0, 0 }), bend("armR", { -62, 0, 0 }), swing("head", { 0, 20, 0 }),
  },
  wave = Clip {
    seconds = 2.4,
    bend("armR", { 0, 0, 115 }), swing("armR", { 0, 0, 22 }, { times = 4 }), swing("head", { 0, 10, 6 }),
  },
}
