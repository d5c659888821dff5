-- The shipped translations, read from their files, for scripts that show texts which play is slow to reach.
local texts = {}

local here = debug.getinfo(1, "S").source:match("^@(.*)texts%.lua$")
package.path = package.path .. ";" .. here .. "../../../content/?.lua"

--- The names of the languages, in alphabetical order.
function texts.languages()
  local names = {}
  for name in pairs(require("locale.languages").tags) do names[#names + 1] = name end
  table.sort(names)
  return names
end

--- A language's texts by key. As in the game, English stands in for those it lacks.
function texts.of(language)
  local byKey = language == "English" and {} or texts.of "English"
  for _, resource in ipairs(resources("locale/" .. language .. "/")) do
    local topic, key = resource:match("^locale/%w+/(.-)/(.+)$")
    if key then byKey[key] = require(("locale.%s.%s"):format(language, topic))[key] end
  end
  return byKey
end

return texts
