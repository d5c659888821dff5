/*
 * Sends lines to one shared logger and to the recorders that are alive at that moment. `Log` holds
 * one mutex for both, and the same mutex guards changes to the sink list and the recorder list.
 * The logger itself lets lines through from debug on; the terminal, the file and each recorder
 * then apply a level of their own.
 */
#include "engine/core/log.h"

#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace cove {
namespace {

constexpr std::size_t kLongestFile = 1 << 20;
// With one older file kept, the log on disk stays near 2 MiB.
constexpr std::size_t kOlderFiles = 1;

spdlog::level::level_enum ToLibrary(LogLevel level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

struct Outputs {
  Outputs() {
    terminal->set_pattern("%l: %v");
    terminal->set_level(spdlog::level::warn);
    logger.set_level(spdlog::level::debug);
    // Debug lines may stay buffered until a line of info or above follows.
    logger.flush_on(spdlog::level::info);
    // A full disk must not stop the game, and there is nowhere left to report it.
    logger.set_error_handler([](const std::string&) {});
  }

  // Declared before `logger`, whose initialiser uses it.
  spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  spdlog::logger logger{"cove", terminal};
  /// Lines come from more than one thread.
  std::mutex mutex;
  std::vector<LogRecorder*> recorders;
};

Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().logger.log(ToLibrary(level), line);
  for (LogRecorder* recorder : TheOutputs().recorders) {
    if (level >= recorder->_level) recorder->_lines.emplace_back(line);
  }
}

void SetTerminalLogLevel(LogLevel level) { TheOutputs().terminal->set_level(ToLibrary(level)); }

bool LogToFile(const std::filesystem::path& file, LogLevel level) {
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLongestFile, kOlderFiles);
    sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
    sink->set_level(ToLibrary(level));
    const std::scoped_lock lock(TheOutputs().mutex);
    // Replaces the whole list, so a second call swaps the earlier file for the new one. If the new
    // file cannot be opened, the old list stays in place.
    TheOutputs().logger.sinks() = {TheOutputs().terminal, std::move(sink)};
    return true;
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
}

LogRecorder::LogRecorder(LogLevel level) : _level(level) {
  const std::scoped_lock lock(TheOutputs().mutex);
  TheOutputs().recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
  const std::scoped_lock lock(TheOutputs().mutex);
  std::erase(TheOutputs().recorders, this);
}

}  // namespace cove
