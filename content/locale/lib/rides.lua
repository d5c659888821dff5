-- The texts that every attraction has, in any language.
local rides = {}

--- Adds to `texts` each ride's name, and the description of each of its quests, where the name takes the place of "%s".
function rides.texts(names, quests, texts)
  for ride, name in pairs(names) do
    texts["ride_" .. ride] = name
    for quest, pattern in pairs(quests) do
      texts["ride_" .. ride .. "_quest_" .. quest] = pattern:format(name)
    end
  end
  return texts
end

return rides
