-- The notice about a save that could not be read or found.
local kept = "\nIl file danneggiato resta nella cartella dei salvataggi."

return {
  save_damaged = "Salvataggio danneggiato",
  save_restored = "Il salvataggio è illeggibile. Riparti dall’ultima copia integra." .. kept,
  save_lost = "Il salvataggio è illeggibile e non ha copie integre. Inizia un nuovo parco." .. kept,
  save_missing = "Salvataggio non trovato",
  save_found_copy = "Il salvataggio non è stato trovato. Riparti dall’ultima copia integra.",
  save_go_on = "Continua",
}
