-- While the save cannot be written: the notice over the park, and what quitting then says.
return {
  save_failing = "自{time}以来的进度尚未保存。磁盘是否已满，或文件夹是否为只读？游戏会继续尝试。",
  save_failing_quit = "自{time}以来的进度未能保存。磁盘是否已满，或文件夹是否为只读？",
}
