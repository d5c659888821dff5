-- A bobbing bubble with an icon, which says that there is something to tap here:
--
--   tapSign("Sign", "icons/money", { position = { 0, 6, 0 } })
local function toAndFro(fields)
  return TweenAnimation(with(fields, { ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth" }))
end

return function(name, icon, fields)
  return object(name)(with(fields or {}, {
    object "Bobbing" {
      toAndFro { move = { 0, 0.7, 0 }, relative = true, seconds = 0.7 },
      Canvas { inWorld = true },
      object "Bubble" { Rect { size = { 84, 100 }, position = { 0, -8 } }, Image { sprite = "effects/tap_sign" } },
      object "Icon" {
        Rect { size = 48 }, Image { sprite = icon, mode = "KeepAspect" }, toAndFro { scale = 1.12, seconds = 0.35 },
      },
    },
  }))
end
