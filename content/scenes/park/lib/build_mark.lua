-- The bobbing hammer that says that there is money enough to build. It starts switched off.
-- With `look` it shows another `icon`, and a tap on it `opens` another popup.
local palette = require "lib.palette"

return function(name, height, look)
  look = look or { icon = "hammer", opens = "MANAGERMENT" }
  return object(name) {
    active = false, position = { 0, height, 0 },
    BoxCollider { size = { 5, 5, 5 } },
    EventShowConstructionInfoPopup { constructionType = look.opens },
    object "Mark" {
      Canvas { inWorld = true },
      TweenAnimation {
        move = { 0, 1, 0 }, seconds = 0.6, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth",
      },
      object "Rim" { Rect { size = 92 }, Image { sprite = "skins/disc" } },
      object "Disc" { Rect { size = 80 }, Image { sprite = "skins/disc", color = palette.go } },
      object "Icon" { Rect { size = 60 }, Image { sprite = "icons/" .. look.icon } },
    },
  }
end
