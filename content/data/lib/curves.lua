-- Helpers that turn a curve into the rows of a table.
local curves = {}

--- Keeps two significant digits, so that prices look chosen: 1536 becomes 1500.
function curves.round(amount)
  return tonumber(string.format("%.1e", amount))
end

--- A price as the text that the tables hold.
function curves.price(amount)
  return string.format("%.15g", curves.round(amount))
end

--- The price texts of `count` steps, of which each costs `growth` times the one before.
function curves.prices(first, growth, count)
  return each(count, function(step) return curves.price(first * growth ^ (step - 1)) end)
end

--- The price texts of the steps from 1 to the last of `marks`, each a `{ step, price }`. Between two marks every step
--- costs the same multiple of the one before.
function curves.prices_through(marks)
  local texts = { curves.price(marks[1][2]) }
  for mark = 2, #marks do
    local from, low = table.unpack(marks[mark - 1])
    local to, high = table.unpack(marks[mark])
    for step = from + 1, to do texts[step] = curves.price(low * (high / low) ^ ((step - from) / (to - from))) end
  end
  return texts
end

return curves
