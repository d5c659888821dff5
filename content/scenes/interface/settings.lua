-- The settings, with the list of languages and the question that a weak device is asked about its frame rate.
local kit = require "lib.kit"
local languages = require "scenes.interface.lib.languages"
local at, colors = kit.at, kit.colors

local FRAME_RATES = { "30", "40", "60" }

--- The game gives the button's own image the picture for on or off.
local function switch(name, key, icon)
  return kit.panel "switch" {
    place = at.line(168),
    kit.panel "switch ground" { place = at.top(0, 12, 150, 104), color = colors.sky },
    kit.group(name) {
      place = at.top(0, 20, 88),
      Image { sprite = "icons/" .. icon, mode = "KeepAspect" },
      Button {},
      kit.image "switch reach" { place = at.fill(-90, -20, -90, -60), color = colors.clear, catchesTaps = true },
    },
    kit.text "switch label" { place = at.bottom_strip(8, 40, 10), key = key, style = "heading" },
  }
end

local frameRate = kit.panel "frame rate" {
  place = at.line(184),
  kit.icon "frame rate icon" { place = at.top_left(18, 12, 52), icon = "speed" },
  kit.text "frame rate label" {
    place = at.top_strip(14, 48, 84, 16), key = "settings_frame_rate", style = "heading", align = "Left",
  },
  kit.slider "Slider" { place = at.top_strip(66, 72, 36), max = #FRAME_RATES - 1, wholeNumbers = true },
  kit.group "frame rates" {
    place = at.bottom_strip(8, 36, 64),
    each(FRAME_RATES, function(rate, index)
      local mark = { (index - 1) / (#FRAME_RATES - 1), 0.5 }
      return kit.text("rate " .. rate) {
        place = { anchorMin = mark, anchorMax = mark, size = { 80, 36 } }, text = rate, size = 27,
      }
    end),
  },
}

local window = kit.dialog "settings window" {
  place = at.size(620, 732), color = "slate", icon = "gear", key = "settings_title", names = { close = "CloseBtn" },
  kit.vstack "settings" {
    place = at.fill(20, kit.TITLE_HEIGHT + 18, 20, 26), spacing = 14,
    kit.hstack "switches" {
      place = at.line(168), spacing = 14,
      switch("StatusSoundBtn", "settings_sound", "sound_on"),
      switch("StatusMusicBtn", "settings_music", "music_on"),
    },
    kit.row "language" {
      icon = "globe", key = "settings_language",
      kit.button "ChangeLanguageBtn" {
        place = at.right(14, 0, 184, 88), color = "blue",
        kit.icon "FlagImg" { place = at.left(22, 4, 84, 58), icon = "flags/English" },
        kit.icon "language arrow" { place = at.right(18, 4, 44), icon = "arrow_right" },
      },
    },
    frameRate,
    kit.hstack "pages" {
      place = at.line(88), spacing = 14,
      kit.button "SupportBtn" {
        place = at.line(88), color = "purple", icon = "info", key = "money_format_title", size = 27,
        onClick = { action("SettingInfoPopup", "OpenSupportPopup") },
      },
      kit.button "RateMeBtn" {
        place = at.line(88), color = "orange", icon = "star", key = "settings_rate_us", size = 27,
        RateMeScript {},
      },
    },
  },
}

local memoryQuestion = kit.group "Dialog" {
  active = false,
  kit.backdrop "question backdrop" {},
  kit.notice "question" {
    key = "settings_memory_title", icon = "speed", warns = true, textKey = "settings_memory_warning",
    decline = { name = "No", key = "settings_no" }, accept = { name = "Yes", key = "settings_yes" },
  },
}

local function languageButton(language)
  return kit.card(language.name) {
    place = at.line(92), color = colors.white, radius = 20,
    Button { onClick = { action("PopupSettingLanguage", "ChangeLanguage", language.name) } },
    kit.icon "flag" { place = at.left(16, 3, 76, 54), icon = language.flag },
    kit.text "own name" { place = at.fill(106, 4, 10, 10), text = language.ownName, size = 28, align = "Left" },
  }
end

local languageList = kit.group "PopupSettingLanguage" {
  PopupSettingLanguage {},
  kit.group "PopupGroup" {
    active = false,
    kit.backdrop "language backdrop" { color = colors.clear },
    kit.dialog "languages" {
      place = at.size(660, 836), color = "blue", icon = "globe", key = "settings_language",
      names = { close = "CloseBtn" },
      kit.grid "language buttons" {
        place = at.fill(20, kit.TITLE_HEIGHT + 18, 20, 26), columns = 2, spacing = 10, align = { 0, 1 },
        each(languages, languageButton),
      },
      -- The game moves it into the chosen language's button, to (32, -13) from the middle of the left side.
      kit.group "Tick" {
        place = at.left(0, 0, 0),
        kit.outline "chosen" { place = at.left(-35, 16, 311, 92), catchesTaps = false },
        kit.icon "tick" { place = at.left(240, 50, 44), icon = "check" },
      },
    },
  },
}

return kit.group "SettingInfoPopup" {
  SettingInfoPopup {},
  kit.group "PopupGroup" { active = false, kit.backdrop "settings backdrop" {}, window, memoryQuestion },
  languageList,
}
