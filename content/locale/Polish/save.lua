-- The notice about a save that could not be read.
local kept = "\nUszkodzony plik zostaje w folderze zapisu."

return {
  save_damaged = "Uszkodzony zapis",
  save_restored = "Nie udało się odczytać zapisu. Grasz dalej od ostatniej dobrej kopii." .. kept,
  save_lost = "Nie udało się odczytać zapisu i nie ma dobrej kopii. Zaczynasz nowy park." .. kept,
  save_go_on = "Dalej",
}
