-- The notice about a save that could not be read or found.
local kept = "\nO arquivo danificado fica na pasta de salvamento."

return {
  save_damaged = "Jogo salvo danificado",
  save_restored = "Não foi possível ler seu jogo salvo. Você continua da última cópia boa." .. kept,
  save_lost = "Não foi possível ler seu jogo salvo e não há cópia boa. Um novo parque começa." .. kept,
  save_missing = "Jogo salvo não encontrado",
  save_found_copy = "Seu jogo salvo não foi encontrado. Você continua da última cópia boa.",
  save_go_on = "Continuar",
}
