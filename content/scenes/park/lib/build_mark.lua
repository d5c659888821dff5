-- The bobbing hammer that says that there is money enough to build. It starts switched off.
-- With `look` it shows another `icon`, and a tap on it `opens` another popup.
local tapSign = require "lib.tap_sign"

return function(name, height, look)
  look = look or { icon = "hammer", opens = "MANAGERMENT" }
  return object(name) {
    active = false, position = { 0, height, 0 },
    BoxCollider { size = { 5, 5, 5 } },
    EventShowConstructionInfoPopup { constructionType = look.opens },
    tapSign("Mark", "icons/" .. look.icon),
  }
end
