-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Прогресс с {time} не сохранён. Может быть, диск заполнен или папка доступна только для чтения? Игра продолжает попытки.",
  save_failing_quit = "Не удалось сохранить прогресс с {time}. Может быть, диск заполнен или папка доступна только для чтения?",
}
