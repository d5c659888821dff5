-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "I progressi dalle {time} non sono salvati. Il disco è pieno o la cartella è di sola lettura? Il gioco continua a provare.",
  save_failing_quit = "Non è stato possibile salvare i progressi dalle {time}. Il disco è pieno o la cartella è di sola lettura?",
}
