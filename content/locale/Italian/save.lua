-- The notice about a save that could not be read.
local kept = "\nIl file danneggiato resta nella cartella dei salvataggi."

return {
  save_damaged = "Salvataggio danneggiato",
  save_restored = "Il salvataggio è illeggibile. Riparti dall’ultima copia integra." .. kept,
  save_lost = "Il salvataggio è illeggibile e non ha copie integre. Inizia un nuovo parco." .. kept,
  save_go_on = "Continua",
}
