-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Tu progreso desde las {time} no está guardado. ¿Está lleno el disco o la carpeta es de solo lectura? El juego sigue intentándolo.",
  save_failing_quit = "No se pudo guardar tu progreso desde las {time}. ¿Está lleno el disco o la carpeta es de solo lectura?",
}
