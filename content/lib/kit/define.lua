-- Makes a kind of widget, to be written `kind "Name" { option = value, Component {}, child, ... }`.
--
-- `defaults` names its options, with `false` for one that has no default. `build(options, name)` gives its components
-- and children, to which the caller's are added. Any other field goes to the object, so a misspelt one stops the start.
-- Every widget has the option `place`, which is the whole parent unless `defaults` says otherwise, and `names`, which
-- renames the parts that `defaults.names` lists.

local at = require "lib.kit.at"

return function(defaults, build)
  defaults = with({ place = at.fill(), names = {} }, defaults)
  return function(name)
    return function(given)
      local options, description = with(defaults, {}), {}
      for key, value in pairs(given) do
        if defaults[key] ~= nil then
          options[key] = value
        elseif type(key) == "string" then
          description[key] = value
        end
      end
      for part in pairs(options.names) do
        if not defaults.names[part] then error(('"%s" has no part "%s" to name'):format(name, part), 2) end
      end
      options.names = with(defaults.names, options.names)

      description[1] = Rect(with(options.place, {}))
      description[2] = build(options, name)
      return object(name)(table.move(given, 1, #given, 3, description))
    end
  end
end
