-- By taps alone: changes each setting, and finds them all again at the next start.
-- options: --memory 4000
-- run: newcomer --language Vietnamese
-- run: change --language Polish
-- run: again
-- run: offline --offline
local game = require "lib.game"
local expect_equal = game.expect_equal

local function expect_settings(rate, language)
  expect_equal(store.get("FpsSetting"), tostring(rate))
  expect_equal(frame_rate_cap(), rate)
  expect_equal(store.get("Language"), language)
end

local runs = {}

-- The store of a player in the tutorial is emptied as the park starts.
function runs.newcomer()
  game.await_park()
  wait(1)
  expect_settings(40, "Vietnamese")
end

function runs.change()
  game.begin_play()
  expect_settings(40, "Vietnamese")
  tap("SettingBtn")
  tap("StatusSoundBtn")
  tap("StatusMusicBtn")

  tap("ChangeLanguageBtn")
  expect_equal(find("PopupSettingLanguage/Tick").parent.name, "Vietnamese")
  tap("PopupSettingLanguage/German")
  game.expect_no_faults()
  tap("PopupSettingLanguage/CloseBtn")

  tap(find("rate 60").screen.x, find("SettingInfoPopup/Slider").screen.y)
  expect_settings(40, "German")
  game.expect_no_faults()
  tap("SettingInfoPopup/Yes")
  expect_settings(60, "German")

  tap("SupportBtn")
  game.expect_no_faults()
  expect_equal(tap("CurrencyInfoPopup/CloseBtn"), "CloseBtn")
  tap("RateMeBtn")
  tap("DialogRate/ClosePopup")
  expect_equal(store.get("AmountOpenPopupRate"), 1)

  tap("ChangeLanguageBtn")
  back()
  assert(not find("PopupSettingLanguage/PopupGroup").visible, "the back key leaves the list open")
  assert(find("SettingInfoPopup/PopupGroup").visible, "the back key closes the settings under their list")
  back()
  assert(not find("SettingInfoPopup/PopupGroup").visible, "the back key leaves the settings open")
end

function runs.again()
  game.begin_play()
  expect_settings(60, "German")
  expect_equal(store.get("IsSoundOn"), 0)
  expect_equal(store.get("IsMusicOn"), 0)
  expect_equal(find("PopupSettingLanguage/Tick").parent.name, "German")
  assert(not find("No internet").visible)
end

function runs.offline()
  game.load()
  wait(0.6)
  game.expect_no_faults()
  tap("No internet/OkBtn")
  assert(has_quit())
end

runs[arg[1]]()
