-- The buttons at the foot of the screen.
return {
  display_build = "Build",
  display_marketing = "Marketing",
  display_islands = "Islands",
}
