-- The logo over its island, filling a screen canvas. The loading scene shows it, and so does the park's cover:
--
--   object "LoadingAnim" { Canvas { order = 500 }, titlePicture() }
local INK = "2b2d5c"
-- Everything is placed from the middle of the horizon, which the sky's drawing has at this share of its height.
local HORIZON = { 0.5, 430 / 1280 }

local function drawing(name, x, y, width, height, extras)
  return object(name)(with({
    Rect { position = { x, y }, size = { width, height } },
    Image { sprite = "loading/" .. name, mode = "KeepAspect" },
  }, extras or {}))
end

local function lettering(character, size, fields)
  return object "Layer" { Text(with({ text = character, size = size }, fields)) }
end

-- A fat letter with a darker lip. Its dark edge is apart, so that it can lie behind the neighbouring letters.
local function letter(character, x, y, size, tilt, face, lip)
  local function placed(layer)
    return object(character) { Rect { position = { x, y } }, rotation = { 0, 0, tilt }, layer }
  end
  return {
    edge = placed(lettering(character, size, { color = INK, outline = 20, shadow = { 0, -15 } })),
    face = placed(lettering(character, size, {
      color = face, outline = 4, outlineColor = face, shadow = { 0, -9 }, shadowColor = lip,
    })),
  }
end

local function word(name, letters, ornament)
  return object(name) {
    each(letters, function(layers) return layers.edge end),
    ornament,
    each(letters, function(layers) return layers.face end),
  }
end

local function logo()
  local function amber(character, x, y, tilt) return letter(character, x, y, 156, tilt, "ffd23f", "f08a24") end
  local function aqua(character, x, y, tilt) return letter(character, x, y, 176, tilt, "ffffff", "7fd0f0") end
  return object "Logo" {
    Rect { position = { 0, 590 } },
    object "Backing" { Rect { position = { 0, 16 }, size = { 510, 140 } }, Image { color = INK } },
    word("Cove", { aqua("C", -196, -84, 6), aqua("V", 88, -72, -2), aqua("E", 210, -84, -6) },
      drawing("ammonite", -58, -80, 176, 192)),
    word("Fossil", {
      amber("F", -266, 62, 10), amber("O", -158, 80, 6), amber("S", -46, 90, 2), amber("S", 52, 90, -2),
      amber("L", 262, 62, -10),
    }, drawing("bone", 156, 84, 114, 184, { rotation = { 0, 0, -7 } })),
  }
end

return function()
  return object "Title picture" {
    object "Sky" { Image { sprite = "loading/sky", coversScreen = true } },
    object "Horizon" {
      Rect { anchorMin = HORIZON, anchorMax = HORIZON },
      object "Rays" {
        Rect { position = { 0, 590 }, size = 760 },
        Image { sprite = "effects/rays", color = "ffffff70" },
      },
      drawing("cloud", -262, 330, 180, 76),
      drawing("cloud", 280, 372, 140, 59),
      drawing("cloud", 236, 786, 190, 80),
      drawing("cloud", -240, 800, 130, 55),
      drawing("flyer", -190, 268, 104, 64),
      each({ { -46, 318, 84 }, { -70, 266, 64 }, { -82, 226, 44 } }, function(puff)
        local x, y, size = table.unpack(puff)
        return object "Smoke" { Rect { position = { x, y }, size = size }, Image { sprite = "effects/puff" } }
      end),
      drawing("wheel", 218, 110, 260, 320),
      drawing("island", 0, 0, 720, 520),
      drawing("palm", -262, -66, 140, 171),
      drawing("longneck", 122, 28, 361, 418),
      drawing("hatchling", -150, -104, 135, 162),
      each({ { -280, -262 }, { 270, -250 }, { 60, -274 } }, function(at)
        return drawing("wave", at[1], at[2], 72, 16)
      end),
      logo(),
    },
  }
end
