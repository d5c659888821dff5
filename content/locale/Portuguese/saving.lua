-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Seu progresso desde as {time} não está salvo. O disco está cheio ou a pasta é somente leitura? O jogo continua tentando.",
  save_failing_quit = "Não foi possível salvar seu progresso desde as {time}. O disco está cheio ou a pasta é somente leitura?",
}
