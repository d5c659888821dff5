-- The few letters that the signs need, as strokes on a grid 0.6 wide and 1 high.
local STROKES = {
  A = { { { 0, 0 }, { 0.3, 1 }, { 0.6, 0 } }, { { 0.12, 0.3 }, { 0.48, 0.3 } } },
  B = {
    { { 0, 0 }, { 0, 1 }, { 0.4, 1 }, { 0.56, 0.87 }, { 0.56, 0.66 }, { 0.4, 0.53 }, { 0, 0.53 } },
    { { 0.4, 0.53 }, { 0.6, 0.4 }, { 0.6, 0.14 }, { 0.44, 0 }, { 0, 0 } },
  },
  C = {
    { { 0.6, 0.85 }, { 0.42, 1 }, { 0.16, 1 }, { 0, 0.75 }, { 0, 0.25 }, { 0.16, 0 }, { 0.42, 0 }, { 0.6, 0.15 } },
  },
  D = { { { 0, 0 }, { 0, 1 }, { 0.3, 1 }, { 0.6, 0.72 }, { 0.6, 0.28 }, { 0.3, 0 }, { 0, 0 } } },
  E = { { { 0.55, 1 }, { 0, 1 }, { 0, 0 }, { 0.55, 0 } }, { { 0, 0.52 }, { 0.42, 0.52 } } },
  F = { { { 0.55, 1 }, { 0, 1 }, { 0, 0 } }, { { 0, 0.52 }, { 0.42, 0.52 } } },
  G = {
    {
      { 0.6, 0.85 }, { 0.42, 1 }, { 0.16, 1 }, { 0, 0.75 }, { 0, 0.25 }, { 0.16, 0 }, { 0.44, 0 }, { 0.6, 0.2 },
      { 0.6, 0.45 }, { 0.34, 0.45 },
    },
  },
  I = { { { 0, 0 }, { 0, 1 } }, width = 0 },
  K = { { { 0, 0 }, { 0, 1 } }, { { 0.58, 1 }, { 0, 0.4 } }, { { 0.2, 0.6 }, { 0.6, 0 } } },
  L = { { { 0, 1 }, { 0, 0 }, { 0.52, 0 } }, width = 0.5 },
  M = { { { 0, 0 }, { 0, 1 }, { 0.36, 0.45 }, { 0.72, 1 }, { 0.72, 0 } }, width = 0.72 },
  N = { { { 0, 0 }, { 0, 1 }, { 0.6, 0 }, { 0.6, 1 } } },
  O = {
    {
      { 0.16, 0 }, { 0, 0.25 }, { 0, 0.75 }, { 0.16, 1 }, { 0.44, 1 }, { 0.6, 0.75 }, { 0.6, 0.25 }, { 0.44, 0 },
      { 0.16, 0 },
    },
  },
  P = { { { 0, 0 }, { 0, 1 }, { 0.42, 1 }, { 0.6, 0.84 }, { 0.6, 0.58 }, { 0.42, 0.42 }, { 0, 0.42 } } },
  S = { { { 0.56, 0.9 }, { 0.36, 1 }, { 0.14, 1 }, { 0, 0.74 }, { 0.6, 0.3 }, { 0.46, 0 }, { 0.2, 0 }, { 0, 0.12 } } },
  T = { { { 0, 1 }, { 0.6, 1 } }, { { 0.3, 1 }, { 0.3, 0 } } },
  U = { { { 0, 1 }, { 0, 0.25 }, { 0.16, 0 }, { 0.44, 0 }, { 0.6, 0.25 }, { 0.6, 1 } } },
  V = { { { 0, 1 }, { 0.3, 0 }, { 0.6, 1 } } },
  W = { { { 0, 1 }, { 0.18, 0 }, { 0.4, 0.62 }, { 0.62, 0 }, { 0.8, 1 } }, width = 0.8 },
  Y = { { { 0, 1 }, { 0.3, 0.5 }, { 0.6, 1 } }, { { 0.3, 0.5 }, { 0.3, 0 } } },
  ["'"] = { { { 0, 1 }, { 0, 0.7 } }, width = 0 },
  [" "] = { width = 0.2 },
}
STROKES.R = with(STROKES.P, { { { 0.3, 0.42 }, { 0.6, 0 } } })
local WEIGHT, SPACING = 0.23, 0.38

local function stroke(from, to)
  local dx, dy = to[1] - from[1], to[2] - from[2]
  return group {
    position = { from[1], from[2], 0 }, rotation = { 0, 0, math.deg(math.atan(-dx, dy)) },
    box { position = { 0, -WEIGHT * 0.35, 0 }, size = { WEIGHT, math.sqrt(dx * dx + dy * dy) + WEIGHT * 0.7, 0.2 } },
  }
end

--- `text` as a shape that is centred on its position and read from +z. A text wider than `fit` is shrunk to it; the
--- other fields are a group's.
return function(text, fields)
  local letters, x = {}, 0
  for character in text:gmatch "." do
    local lines = STROKES[character]
    table.insert(letters, group {
      position = { x, 0, 0 },
      each(lines, function(line) return each(#line - 1, function(i) return stroke(line[i], line[i + 1]) end) end),
    })
    x = x + (lines.width or 0.6) + SPACING
  end
  local width, placed = x - SPACING, {}
  for key, value in pairs(fields) do
    if key ~= "fit" then placed[key] = value end
  end
  local shrink = fields.fit and math.min(1, fields.fit / width) or 1
  return group(with(placed, {
    group { scale = shrink, group { position = { width / 2, -0.5, 0 }, rotation = 180, letters } },
  }))
end
