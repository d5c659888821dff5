-- The scene that the game starts in, and passes through whenever the park is rebuilt.
local titlePicture = require "lib.title_picture"

return Scene {
  name = "Loading",
  object "Device" { TargetFps {}, AntiScreenSleep {} },
  object "Loading screen" {
    Canvas {},
    titlePicture(),
    object "Loader" {
      LoadingAnim {},
      object "LoadingAnimTxt" {
        Rect { anchorMin = { 0.5, 0.08 }, anchorMax = { 0.5, 0.08 }, size = { 660, 60 } },
        Text { size = 36, outline = 4, outlineColor = "14589c", shadow = { 0, -3 } },
      },
    },
  },
}
