-- What the guide says at each step of the tutorial, from step 0 on. The last three steps come later in the game.
local function step(name, lines)
  return { lstDialog = each(lines, function(line) return string.format("tutorial_%s_%d", name, line) end) }
end

return TutorialStepData {
  lstStepData = {
    step("welcome", 2),
    step("parked", 1),
    step("checked_in", 1),
    step("ride_ticket", 1),
    step("riding", 1),
    step("upgrade_ride", 2),
    step("ride_upgraded", 1),
    step("upgrade_parking", 1),
    step("parking_upgraded", 1),
    step("marketing", 1),
    step("campaign", 1),
    step("second_booth", 1),
    step("sushi", 2),
    step("build", 1),
    step("built", 2),
    step("island", 2),
  },
}
