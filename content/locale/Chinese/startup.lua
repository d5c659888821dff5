-- The loading screen, which adds the dots.
return {
  i_am_coming = "正在唤醒恐龙",
}
