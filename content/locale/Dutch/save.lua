-- The notice about a save that could not be read or found.
local kept = "\nHet beschadigde bestand blijft in de opslagmap."

return {
  save_damaged = "Opslag beschadigd",
  save_restored = "Je opgeslagen spel was onleesbaar. Je gaat verder met de laatste goede kopie." .. kept,
  save_lost = "Je opgeslagen spel was onleesbaar en er is geen goede kopie. Er begint een nieuw park." .. kept,
  save_missing = "Opslag niet gevonden",
  save_found_copy = "Je opgeslagen spel is niet gevonden. Je gaat verder met de laatste goede kopie.",
  save_go_on = "Doorgaan",
}
