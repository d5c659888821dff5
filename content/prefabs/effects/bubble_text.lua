-- A speech bubble. It grows upwards and to the right from the tip of its tail as its line is typed.

-- The BubbleTextManager shows it at this scale.
local SCALE = 0.6
local TAIL_FROM_LEFT = 28
local WIDEST_LINE = 240

return object "BubbleText" {
  Canvas { inWorld = true, unit = 0.05 / SCALE, order = 1 },
  BubbleText { text = "Line", bgImage = "Balloon" },
  object "Balloon" {
    Rect { pivot = 0, position = { -TAIL_FROM_LEFT, 0 }, size = { 84, 70 }, fit = "Both" },
    Image { sprite = "effects/bubble", color = "ffffff00" },
    Layout { padding = { 20, 12, 20, 28 } },
    object "Line" {
      Rect { fit = "Both", maxWidth = WIDEST_LINE },
      Text { size = 24, color = "2b2d5c00" },
    },
  },
}
