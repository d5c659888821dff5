-- Places for widgets: each function gives the fields of a Rect. Add others with `with(place, { fit = "Height" })`.

local at = {}

-- at.top_left(x, y, width, height) and its like: pinned to that point of the parent, which is also its pivot. x and y
-- count inwards from the sides that the name gives, and otherwise to the right of and above the middle. The height is
-- the width unless given.
local points = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}
for name, point in pairs(points) do
  at[name] = function(x, y, width, height)
    return {
      anchorMin = point, anchorMax = point, pivot = point,
      position = { point[1] == 1 and -x or x, point[2] == 1 and -y or y },
      size = { width, height or width },
    }
  end
end

--- The parent less a margin: none, one for all sides, (sides, ends) or (left, top, right, bottom).
function at.fill(left, top, right, bottom)
  left = left or 0
  top, right = top or left, right or left
  bottom = bottom or top
  return {
    anchorMin = 0, anchorMax = 1,
    position = { (left - right) / 2, (bottom - top) / 2 }, size = { -left - right, -top - bottom },
  }
end

-- at.top_strip(y, height, left, right) and its like: across the parent, between margins; one margin serves both.
for name, level in pairs { top_strip = 1, middle_strip = 0.5, bottom_strip = 0 } do
  at[name] = function(y, height, left, right)
    left = left or 0
    right = right or left
    return {
      anchorMin = { 0, level }, anchorMax = { 1, level }, pivot = { 0.5, level },
      position = { (left - right) / 2, level == 1 and -y or y }, size = { -left - right, height },
    }
  end
end

--- In the middle, or in a stack or grid.
function at.size(width, height) return at.center(0, 0, width, height) end

--- The whole width of a vertical stack or a list; an equal share of a horizontal stack or a grid.
function at.line(height) return at.middle_strip(0, height) end

return at
