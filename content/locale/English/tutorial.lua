-- The tutorial's own screens. What the guide says is in data.lua.
return {
  tutorial_guide = "Ranger Rex",
  tutorial_info = "Opening day",
  skip_button = "Skip",
  skip_title = "Skip the tour?",
  skip_text = "Ranger Rex will leave the park to you, with 500 to get started.",
  skip_ok = "Skip",
  skip_cancel = "Stay",
}
