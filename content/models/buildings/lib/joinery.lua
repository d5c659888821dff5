-- Walls, roofs, windows and awnings. Each function gives a shape that faces +z.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local joinery = {}

local BOARD = 0.52

--- Four boarded walls with white corner posts, on a stone footing.
function joinery.boardWalls(width, height, depth, color)
  return group {
    box { size = { width + 0.5, 0.25, depth + 0.6 }, bevel = 0.08, paint = palette.stone },
    each(height // BOARD, function(board)
      local proud = board % 2
      return box {
        position = { 0, 0.25 + (board - 1) * BOARD, 0 }, size = { width + proud * 0.1, BOARD, depth + proud * 0.1 },
        paint = palette.shade(color, 0.94 + proud * 0.06),
      }
    end),
    mirror(each({ -depth / 2, depth / 2 }, function(z)
      return box { position = { width / 2, 0.2, z }, size = { 0.3, height, 0.3 }, paint = palette.white }
    end)),
  }
end

--- A gabled roof of rounded tiles, with its ridge along x. `tiles` is one of `palette.roofs`: all but the lowest row
--- catch the snow.
function joinery.tiledRoof(fields)
  local ROWS = 3
  local width, rise, depth = table.unpack(fields.size)
  local slope, pitch = math.sqrt(rise ^ 2 + depth ^ 2 / 4), math.deg(math.atan(rise, depth / 2))
  local columns, length = width // 0.85, slope / ROWS
  local half = width / columns / 2
  local function row(number)
    local paint = number < ROWS and fields.tiles.snowy or fields.tiles.bare
    local from, y = { half - width / 2, 0, (number - 1) * length }, 0.06 + (ROWS - number) * 0.07
    return shapes.row(columns, from, { -from[1], 0, from[3] }, function(column)
      return extrude {
        position = { 0, y, 0 }, paint = palette.shade(paint, 1.1 - number * 0.06 - (column + number) % 2 * 0.07),
        { -half, -0.1 }, { half, -0.1 }, { half, length }, { half * 0.5, length + 0.25 },
        { -half * 0.5, length + 0.25 }, { -half, length },
      }
    end)
  end
  return group {
    position = fields.position, rotation = fields.rotation,
    shapes.roof { size = { width - 0.3, rise, depth }, paint = fields.gable },
    shapes.around(2, 0, group { position = { 0, rise, 0 }, rotation = { pitch, 0, 0 }, each(ROWS, row) }),
    shapes.rod {
      from = { -width / 2 - 0.1, rise + 0.15, 0 }, to = { width / 2 + 0.1, rise + 0.15, 0 }, radius = 0.22, sides = 5,
      paint = palette.white,
    },
  }
end

--- A pane or a door with rounded corners in a white frame, centred on `position`.
function joinery.framed(position, heading, width, height, paint)
  local function plate(inset, thickness, color)
    return shapes.plate {
      points = shapes.rectangle(width - inset, height - inset), round = (width - inset) * 0.4, thickness = thickness,
      paint = color,
    }
  end
  return group {
    position = position, rotation = heading, plate(0, 0.16, palette.white), plate(0.3, 0.24, paint or palette.sky),
  }
end

--- A striped awning, which slopes out from `position` on a wall.
function joinery.awning(position, heading, width, color)
  local stripes = width // 0.5 | 1
  local half = width / stripes / 2
  return group {
    position = position, rotation = { 28, heading, 0 },
    shapes.row(stripes, { half - width / 2, 0, 0 }, { width / 2 - half, 0, 0 }, function(index)
      return extrude {
        height = 0.08, paint = index % 2 == 1 and color or palette.white,
        { -half, 0 }, { half, 0 }, { half, 0.85 }, { 0, 1.1 }, { -half, 0.85 },
      }
    end),
  }
end

return joinery
