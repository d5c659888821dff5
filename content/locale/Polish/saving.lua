-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Postęp od {time} nie jest zapisany. Czy dysk jest pełny albo folder tylko do odczytu? Gra próbuje dalej.",
  save_failing_quit = "Nie udało się zapisać postępu od {time}. Czy dysk jest pełny albo folder tylko do odczytu?",
}
