-- The ring that counts down over a ticket booth or a ride:
--
--   countdownRing "Cooldown" { position = { 0, 6, 0 }, scale = 0.8 }
local DIAMETER = 60
local NORMAL_COLOR = "ffffff"
local BOOSTED_COLOR = "ffd23f"

return function(name)
  return function(fields)
    return (object(name)(with(fields, {
      Canvas { inWorld = true },
      CooldownUI {
        cooldownImage = "Ring",
        backgroundImage = "Backdrop",
        OnBoostSpeedEvent = { action("Ring", "SetHue", BOOSTED_COLOR) },
        OnNormalSpeedEvent = { action("Ring", "SetHue", NORMAL_COLOR) },
      },
      object "Backdrop" { Rect { size = DIAMETER }, Image { sprite = "effects/countdown_disc", color = "2b2d5c00" } },
      object "Ring" {
        Rect { size = DIAMETER },
        Image { sprite = "effects/countdown_ring", mode = "Radial", color = NORMAL_COLOR .. "00" },
      },
    })))
  end
end
