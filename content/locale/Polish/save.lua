-- The notice about a save that could not be read or found.
local kept = "\nUszkodzony plik zostaje w folderze zapisu."

return {
  save_damaged = "Uszkodzony zapis",
  save_restored = "Nie udało się odczytać zapisu. Grasz dalej od ostatniej dobrej kopii." .. kept,
  save_lost = "Nie udało się odczytać zapisu i nie ma dobrej kopii. Zaczynasz nowy park." .. kept,
  save_missing = "Nie znaleziono zapisu",
  save_found_copy = "Nie znaleziono zapisu. Grasz dalej od ostatniej dobrej kopii.",
  save_go_on = "Dalej",
}
