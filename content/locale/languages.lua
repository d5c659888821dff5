-- The languages of the game. Each has a folder of its name here, with one file of texts for each topic.
return {
  -- While this is false, a text that a language lacks is shown in English; otherwise it stops the start.
  requireEveryKey = true,

  -- The tag chooses the shapes of the characters that Chinese and Japanese share.
  tags = {
    English = "en",
    Chinese = "zh-Hans",
    Dutch = "nl",
    French = "fr",
    German = "de",
    Italian = "it",
    Japanese = "ja",
    Polish = "pl",
    Portuguese = "pt",
    Russian = "ru",
    Spanish = "es",
    Thai = "th",
    Vietnamese = "vi",
  },
}
