-- The notice about a save that could not be read or found.
local kept = "\nDie beschädigte Datei bleibt im Speicherordner."

return {
  save_damaged = "Spielstand beschädigt",
  save_restored = "Dein Spielstand war nicht lesbar. Es geht mit der letzten intakten Kopie weiter." .. kept,
  save_lost = "Dein Spielstand war nicht lesbar und hat keine intakte Kopie. Ein neuer Park beginnt." .. kept,
  save_missing = "Spielstand nicht gefunden",
  save_found_copy = "Dein Spielstand wurde nicht gefunden. Es geht mit der letzten intakten Kopie weiter.",
  save_go_on = "Weiter",
}
