-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "{time}以降の進行状況は保存されていません。ディスクがいっぱいか、フォルダーが読み取り専用になっていませんか？保存は引き続き試みます。",
  save_failing_quit = "{time}以降の進行状況を保存できませんでした。ディスクがいっぱいか、フォルダーが読み取り専用になっていませんか？",
}
