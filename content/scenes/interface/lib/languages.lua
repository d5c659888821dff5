-- The languages as the settings list them: each with its own word for itself, and its flag.
return each({
  { "English", "English" }, { "German", "Deutsch" }, { "Spanish", "Español" }, { "French", "Français" },
  { "Italian", "Italiano" }, { "Dutch", "Nederlands" }, { "Polish", "Polski" }, { "Portuguese", "Português" },
  { "Vietnamese", "Tiếng Việt" }, { "Russian", "Русский" }, { "Thai", "ไทย" }, { "Chinese", "中文" },
  { "Japanese", "日本語" },
}, function(language)
  return { name = language[1], ownName = language[2], flag = "flags/" .. language[1] }
end)
