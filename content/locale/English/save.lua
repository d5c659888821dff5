-- The notice about a save that could not be read or found.
local kept = "\nThe damaged file is kept in the save folder."

return {
  save_damaged = "Damaged save",
  save_restored = "Your save could not be read, so you go on from its last good copy." .. kept,
  save_lost = "Your save could not be read and has no good copy, so a new park begins." .. kept,
  save_missing = "Save not found",
  save_found_copy = "Your save was not found, so you go on from its last good copy.",
  save_go_on = "Continue",
}
