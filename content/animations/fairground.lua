-- Clips for the whirl, the wheel, the balloons and the cinema.

--- A cut-out that crosses the picture and is gone at either edge.
local function rollPast(name, lag)
  local options = { ease = "Linear", lag = lag, times = 2 }
  return {
    moveKeys(name, { { 0, { -0.95, 0, 0 } }, { 1, { 0.95, 0, 0 } } }, options),
    scaleKeys(name, { { 0, { 0, 1, 1 } }, { 0.08, 1 }, { 0.92, 1 }, { 1, { 0, 1, 1 } } }, options),
  }
end

--- A long neck that holds still under its load, with the head turned to the guests.
local function bear(turn)
  return Clip {
    seconds = 6,
    bend("head", { 0, turn, 0 }), swing("head", { 0, 22, 5 }), nod("jaw", { 14, 0, 0 }, { times = 4 }),
    swing("tail", { 0, 10, 0 }, { times = 2 }), swing("tailTip", { 0, 18, 0 }, { times = 2, lag = 0.2 }),
    pulse("body", { 0.02, 0, 0 }, { times = 2 }),
  }
end

return {
  peek = Clip {
    seconds = 3,
    swing("baby", { 0, 28, 6 }), hop("baby", { 0, 0.2, 0 }, { times = 3 }),
    swing("egg", { 0, 0, 7 }, { times = 3 }), hop("egg", { 0, 0.25, 0 }, { times = 3 }),
    spin("halo", { 0, -120, 0 }),
  },
  bearLeft = bear(-62), bearRight = bear(40),
  lounge = Clip {
    seconds = 6,
    swing("head", { 0, 7, 3 }), nod("jaw", { 9, 0, 0 }, { times = 5 }), swing("tail", { 0, 12, 0 }, { times = 2 }),
    nod("armR", { -8, 0, 0 }, { times = 3 }), nod("armL", { -8, 0, 0 }, { times = 3, lag = 0.5 }),
  },
  film = Clip {
    seconds = 6,
    spin("sun", { 0, 0, 120 }), pulse("lava", 0.3, { times = 5 }),
    each(3, function(index) return rollPast("palm" .. index, index / 3) end),
  },
  project = Clip { seconds = 2, spin("reelFront", { 360, 0, 0 }), spin("reelBack", { 360, 0, 0 }) },
  search = Clip { seconds = 7, swing("lamp", { 14, 0, 0 }), swing("lamp", { 0, 0, 18 }, { lag = 0.25 }) },
}
