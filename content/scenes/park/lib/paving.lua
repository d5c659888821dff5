-- Paved ground. Every edge lies below every surface, so that paths merge where they meet; inlays lie on top.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local paving = {}

local EDGE = 0.35

function paving.outline(outline)
  return {
    extrude(with(outline, { grow = EDGE, position = { 0, 0.02, 0 }, paint = palette.edging })),
    extrude(with(outline, { position = { 0, 0.04, 0 }, paint = palette.paving })),
  }
end

--- The outline of one of `layout.area`, with its corners rounded.
function paving.corners(area, round)
  return { points = shapes.rectangle(area.depth, area.width, { area.x, area.z }), round = round }
end

function paving.area(area, round)
  return paving.outline(paving.corners(area, round or 1))
end

--- A pattern in the paving; `layer` counts from 1.
function paving.inlay(outline, paint, layer)
  return extrude(with(outline, { position = { 0, 0.04 + 0.008 * (layer or 1), 0 }, paint = paint }))
end

--- The renderer for shapes that lie flat.
function paving.show(flat)
  return model(Model { flat }, { static = true, shadow = false })
end

return paving
