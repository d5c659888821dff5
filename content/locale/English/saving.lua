-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "Progress since {time} is not saved. Is the disk full, or the folder read-only? The game keeps trying.",
  save_failing_quit = "Your progress since {time} could not be saved. Is the disk full, or the folder read-only?",
}
