-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Ta progression depuis {time} n’est pas sauvegardée. Le disque est-il plein, ou le dossier en lecture seule ? Le jeu continue d’essayer.",
  save_failing_quit = "Ta progression depuis {time} n’a pas pu être sauvegardée. Le disque est-il plein, ou le dossier en lecture seule ?",
}
