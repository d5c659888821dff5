-- The settings with their pages, the rating dialog and the internet dialog.
return {
  settings_title = "Settings",
  settings_sound = "Sound",
  settings_music = "Music",
  settings_language = "Language",
  settings_frame_rate = "Frames per second",
  settings_rate_us = "Rate us",
  settings_memory_title = "Are you sure?",
  settings_memory_warning = "This device has little memory. At a higher frame rate the game may stutter.",
  settings_yes = "Yes",
  settings_no = "No",

  money_format_title = "Big numbers",
  money_format_caption = "Each letter is worth a thousand times the one before it.",
  money_format_zeros = "Zeros:",

  rating_title = "Having fun?",
  rating_question = "How many stars does Fossil Cove deserve?",
  rating_submit = "Rate",

  internet_title = "No connection",
  internet_message = "The park needs a network. Please connect to one and start the game again.",
  internet_quit = "Quit",
}
