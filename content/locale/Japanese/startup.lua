-- The loading screen, which adds the dots.
return {
  i_am_coming = "恐竜たちを起こしています",
}
