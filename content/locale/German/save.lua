-- The notice about a save that could not be read.
local kept = "\nDie beschädigte Datei bleibt im Speicherordner."

return {
  save_damaged = "Spielstand beschädigt",
  save_restored = "Dein Spielstand war nicht lesbar. Es geht mit der letzten intakten Kopie weiter." .. kept,
  save_lost = "Dein Spielstand war nicht lesbar und hat keine intakte Kopie. Ein neuer Park beginnt." .. kept,
  save_go_on = "Weiter",
}
