-- What every kind of content may use, besides `object`, `Scene`, `record`, `require` and the classes' constructors.

local tagAction = record "action"

--- One entry of an event list: calls an operation of the object at the path `target`.
function action(target, operation, argument)
  return tagAction { target = target, operation = operation, argument = argument }
end

--- A copy of `base` in which the fields of `changes` replace its own, and the items of `changes` follow its own.
function with(base, changes)
  local copy = {}
  for key, value in next, base do copy[key] = value end
  for key, value in next, changes do
    if type(key) == "string" then copy[key] = value end
  end
  return table.move(changes, 1, #changes, #copy + 1, copy)
end

--- The list of `make(item, index)` for each item of a list, or of `make(index)` for each index up to a count.
--- Results that are nil are left out.
function each(items, make)
  local isCount = type(items) == "number"
  local results = {}
  for index = 1, isCount and items or #items do
    results[#results + 1] = make(isCount and index or items[index], index)
  end
  return results
end

--- A repeatable stream of chance. `roll()` lies in [0, 1), `roll(low, high)` between the two, `roll(list)` picks an item.
function dice(seed)
  local state = math.tointeger(seed // 1) * 0x9E3779B97F4A7C15
  return function(low, high)
    state = state * 6364136223846793005 + 1442695040888963407
    local share = (state >> 11) / 2 ^ 53
    if type(low) == "table" then return low[1 + math.floor(share * #low)] end
    return low and low + (high - low) * share or share
  end
end
