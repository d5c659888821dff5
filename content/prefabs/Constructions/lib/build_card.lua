-- What the cards of the build tab share: a picture before a landscape, a title, and room at the foot.
local kit = require "lib.kit"
local at = kit.at

local card = {
  FOOT = at.bottom_strip(14, 92, 12), PLATE = at.bottom_strip(22, 82, 14), WORDS = at.bottom_strip(24, 78, 24),
}

--- The ground of the words at the foot. A button there covers it.
card.plate = kit.panel "plate" { place = card.PLATE, color = kit.colors.sand, radius = 22 }

card.frame = kit.define({ place = at.line(372), landscape = false, icon = false, key = false }, function(o)
  return {
    Image { sprite = "skins/card", borderScale = 0.8 },
    kit.image "Bg" {
      place = at.top_strip(10, 200, 10), sprite = o.landscape,
      kit.icon "IconImg" { place = o.icon and at.size(130) or at.fill(10, 6), icon = o.icon },
    },
    kit.text "TitleTxt" { place = at.top_strip(214, 48, 12), style = "heading", key = o.key, localized = true },
  }
end)

return card
