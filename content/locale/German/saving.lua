-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Der Fortschritt seit {time} ist nicht gespeichert. Ist die Festplatte voll oder der Ordner schreibgeschützt? Das Spiel versucht es weiter.",
  save_failing_quit = "Dein Fortschritt seit {time} konnte nicht gespeichert werden. Ist die Festplatte voll oder der Ordner schreibgeschützt?",
}
