-- The picture of each attraction, by construction type: its grandest model, seen from the front.
local layout = require "lib.layout"
local rides = require "scenes.park.lib.rides"

local VIEW = { 28, 62, 0 }

local pictures = {}
for _, section in ipairs(layout.sections) do
  local ride = rides[section.constructionType]
  pictures[section.constructionType] = ride and portrait {
    template = ride.models[1].url:match ".*/" .. "portrait", view = VIEW, size = { 280, 190 },
  } or "icons/ticket"
end
return pictures
