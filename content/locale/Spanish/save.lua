-- The notice about a save that could not be read or found.
local kept = "\nEl archivo dañado queda en la carpeta de guardado."

return {
  save_damaged = "Partida dañada",
  save_restored = "No se pudo leer tu partida. Sigues desde la última copia buena." .. kept,
  save_lost = "No se pudo leer tu partida y no hay ninguna copia buena. Empieza un parque nuevo." .. kept,
  save_missing = "Partida no encontrada",
  save_found_copy = "No se encontró tu partida. Sigues desde la última copia buena.",
  save_go_on = "Continuar",
}
