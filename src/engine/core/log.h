#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace cove {

enum class LogLevel { Debug, Info, Warning, Error };

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// From which level on lines are shown on the terminal; warnings unless set.
void SetTerminalLogLevel(LogLevel level);
/// Also writes the log, from `level` on, to a file of bounded size. False when it cannot be opened.
bool LogToFile(const std::filesystem::path& file, LogLevel level);

/// Keeps the lines that are logged from `level` on while it lives.
class LogRecorder {
 public:
  explicit LogRecorder(LogLevel level = LogLevel::Error);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  friend void Log(LogLevel level, std::string_view line);

  LogLevel _level;
  std::vector<std::string> _lines;
};

}  // namespace cove
