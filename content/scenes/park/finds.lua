-- Where treasures may turn up: at the edge of every street, a third of the way along from either end.
local layout = require "lib.layout"

local ASIDE = layout.STREET_WIDTH / 2 - 0.4
local SHORTEST_STREET = 30

return object "Finds" {
  RandomItemManager {},
  each(layout.streets, function(street)
    local from, dx, dz = street.from, street.to[1] - street.from[1], street.to[2] - street.from[2]
    local length = math.abs(dx + dz)
    return length >= SHORTEST_STREET and from[1] > 0 and each({ 1 / 3, 2 / 3 }, function(share)
      return object "Place" {
        position = { from[1] + dx * share - ASIDE * dz / length, 0, from[2] + dz * share + ASIDE * dx / length },
      }
    end)
  end),
}
