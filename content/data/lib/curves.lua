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

return curves
