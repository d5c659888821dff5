-- A bobbing bubble with an icon, which says that there is something to collect here:
--
--   tapSign("Sign", "icons/money", { position = { 0, 6, 0 } })
local DIAMETER = 72

return function(name, icon, fields)
  return object(name)(with(fields or {}, {
    object "Bobbing" {
      TweenAnimation {
        move = { 0, 0.7, 0 }, relative = true, seconds = 0.7, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth",
      },
      Canvas { inWorld = true },
      object "Rim" { Rect { size = DIAMETER }, Image { sprite = "skins/disc", color = "ffcf33" } },
      object "Tail" { Rect { size = { 26, 18 }, position = { 0, -DIAMETER / 2 - 5 } }, Image { sprite = "skins/tail", color = "ffcf33" } },
      object "Disc" { Rect { size = DIAMETER - 10 }, Image { sprite = "skins/disc", color = "fff8ea" } },
      object "Icon" { Rect { size = DIAMETER - 22 }, Image { sprite = icon, mode = "KeepAspect" } },
    },
  }))
end
