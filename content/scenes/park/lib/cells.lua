-- Things filed by the square cells of the ground that they reach, so that a question about a point need only look at
-- what is filed in its own cell.
local cells = {}
cells.__index = cells

--- Empty, with cells `size` units across.
function cells.new(size) return setmetatable({ size = size, filed = {} }, cells) end

local function key(row, column) return row * 1000 + column end

--- Files `thing` in every cell that reaches within `reach` of the rectangle from `south`, `east` to `north`, `west`.
function cells:file(thing, south, east, north, west, reach)
  for row = (south - reach) // self.size, (north + reach) // self.size do
    for column = (east - reach) // self.size, (west + reach) // self.size do
      local cell = key(row, column)
      self.filed[cell] = self.filed[cell] or {}
      table.insert(self.filed[cell], thing)
    end
  end
end

--- Shared by every cell that holds nothing, so that asking about bare ground makes no table.
local NOTHING = setmetatable({}, { __newindex = function() error("nothing may be filed here", 2) end })

--- What is filed in the cell of a point, in the order in which it was filed; not to be changed.
function cells:at(x, z) return self.filed[key(x // self.size, z // self.size)] or NOTHING end

return cells
