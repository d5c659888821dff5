-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Je voortgang sinds {time} is niet opgeslagen. Is de schijf vol of is de map alleen-lezen? Het spel blijft het proberen.",
  save_failing_quit = "Je voortgang sinds {time} kon niet worden opgeslagen. Is de schijf vol of is de map alleen-lezen?",
}
