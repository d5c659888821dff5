-- The few letters that the signs need, as strokes on a grid 0.6 wide and 1 high.
local STROKES = {
  A = { { { 0, 0 }, { 0.3, 1 }, { 0.6, 0 } }, { { 0.12, 0.3 }, { 0.48, 0.3 } } },
  C = {
    { { 0.6, 0.85 }, { 0.42, 1 }, { 0.16, 1 }, { 0, 0.75 }, { 0, 0.25 }, { 0.16, 0 }, { 0.42, 0 }, { 0.6, 0.15 } },
  },
  E = { { { 0.55, 1 }, { 0, 1 }, { 0, 0 }, { 0.55, 0 } }, { { 0, 0.52 }, { 0.42, 0.52 } } },
  F = { { { 0.55, 1 }, { 0, 1 }, { 0, 0 } }, { { 0, 0.52 }, { 0.42, 0.52 } } },
  I = { { { 0, 0 }, { 0, 1 } }, width = 0 },
  L = { { { 0, 1 }, { 0, 0 }, { 0.52, 0 } }, width = 0.5 },
  O = {
    {
      { 0.16, 0 }, { 0, 0.25 }, { 0, 0.75 }, { 0.16, 1 }, { 0.44, 1 }, { 0.6, 0.75 }, { 0.6, 0.25 }, { 0.44, 0 },
      { 0.16, 0 },
    },
  },
  P = { { { 0, 0 }, { 0, 1 }, { 0.42, 1 }, { 0.6, 0.84 }, { 0.6, 0.58 }, { 0.42, 0.42 }, { 0, 0.42 } } },
  S = { { { 0.56, 0.9 }, { 0.36, 1 }, { 0.14, 1 }, { 0, 0.74 }, { 0.6, 0.3 }, { 0.46, 0 }, { 0.2, 0 }, { 0, 0.12 } } },
  T = { { { 0, 1 }, { 0.6, 1 } }, { { 0.3, 1 }, { 0.3, 0 } } },
  V = { { { 0, 1 }, { 0.3, 0 }, { 0.6, 1 } } },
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

--- `text` as a shape that is centred on its position and read from +z. The other fields are a group's.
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
  return group(with(fields, { group { position = { (x - SPACING) / 2, -0.5, 0 }, rotation = 180, letters } }))
end
