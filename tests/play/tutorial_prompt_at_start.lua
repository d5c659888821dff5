-- A prompt that falls due behind the loading cover must not stop the clock there, where nobody could answer it.
local game = require "lib.game"
local tutorial = require "lib.tutorial"

game.load { IsTutoriaBuildNewGameShowed = 0, TotalMoney = "100000", IsRated = 1 }
frames(4)
suspend(0) -- A return pays the offline income, and any income may bring up the prompt.
wait(3.2)
game.expect_equal(tap "Dialog/NoBtn", "NoBtn", "what a tap on the offline offer hit")
tutorial.follow(function() return store.get "IsGameBuiledGROUND_FERRIS" == 1 end)
game.expect_no_faults()
