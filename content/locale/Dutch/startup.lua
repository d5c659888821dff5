-- The loading screen, which adds the dots.
return {
  i_am_coming = "De dino's worden wakker",
}
