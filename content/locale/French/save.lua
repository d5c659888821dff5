-- The notice about a save that could not be read or found.
local kept = "\nLe fichier abîmé reste dans le dossier de sauvegarde."

return {
  save_damaged = "Sauvegarde abîmée",
  save_restored = "Ta sauvegarde est illisible. La partie reprend à sa dernière copie intacte." .. kept,
  save_lost = "Ta sauvegarde est illisible et n’a pas de copie intacte. Un nouveau parc commence." .. kept,
  save_missing = "Sauvegarde introuvable",
  save_found_copy = "Ta sauvegarde est introuvable. La partie reprend à sa dernière copie intacte.",
  save_go_on = "Continuer",
}
