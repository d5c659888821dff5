-- Clips for the furnishings of lib/props.lua.

return {
  flutter = Clip { seconds = 1.3, swing("flag", { 0, 14, 0 }), swing("flagTip", { 0, 26, 0 }, { lag = 0.25 }) },
  flicker = Clip {
    seconds = 0.9,
    pulse("flame", { -0.08, 0.18, -0.08 }, { times = 3 }), swing("flame", { 6, 30, 6 }, { times = 2 }),
  },
}
