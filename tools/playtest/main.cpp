/*
 * Runs one Lua script against the game and tells by the exit code whether it went well. The
 * command line fills the session's options, the session is built from them, and the script runs
 * with all functions defined. A failure of the script or of the game ends in a failing exit code,
 * and errors that are thrown are printed to stderr.
 */
#include <cstdio>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/process.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace cove {

namespace {

// Options are bound by reference and filled during parsing, so `options` must still exist then.
// Whatever it holds beforehand is the default.
void DeclareOptions(CLI::App& app, SessionOptions& options) {
  constexpr int kLargestSide = 16384;
  const auto setNow = [&](const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text, {});
    // Thrown as an error of the parser's own kind, so it is reported like any other wrong option.
    if (!now) throw CLI::ValidationError("--now", "expected a time such as 2027-01-01T12:00:00+00:00");
    options.device.start = *now;
  };
  const auto setSize = [&](std::pair<int, int> size) { options.screenSize = Vec2(size.first, size.second); };

  app.add_option("--save-dir", options.saveFolder, "The save's folder; else a fresh one, removed afterwards");
  app.add_option("--content", options.contentFolder, "The content's folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.engine.seed, "Of every random draw")->capture_default_str();
  app.add_option("--fps", options.framesPerSecond, "The fixed step")->check(CLI::Range(1, 1000))->capture_default_str();
  app.add_option_function<std::string>("--now", setNow, "The wall clock at the start")
      ->default_str(options.device.start.ToText());
  // `720x1280` is split at the x, and each number is checked by itself. The default text is only
  // shown in the help and sets nothing, so it has to match the size in `SessionOptions`.
  app.add_option_function<std::pair<int, int>>("--size", setSize, "The screen, in pixels")
      ->delimiter('x')
      ->check(CLI::Range(1, kLargestSide).description(""))
      ->type_name("WxH")
      ->default_str("720x1280");
  app.add_option("--language", options.device.language, "The device's language")->capture_default_str();
  app.add_option("--memory", options.device.memoryMegabytes, "The device's memory, in MB")->capture_default_str();
  app.add_flag_callback("--offline", [&] { options.device.isOnline = false; }, "Start with no network");
  app.add_flag("--draw", options.buildsDrawLists, "Build every frame's draw list, as the game does");
  app.add_flag("--dev", options.engine.development, "Place the development aids");
  app.add_flag_callback("--verbose", [] { SetTerminalLogLevel(LogLevel::Debug); }, "Show the whole log");
}

bool Report(const std::exception& error) {
  // Lets the script's own output come out before the error.
  std::fflush(stdout);
  fmt::print(stderr, "playtest: {}\n", error.what());
  // Always false, so that a caller can take it as the result.
  return false;
}

/// True when neither the script nor the game has failed.
bool Play(const SessionOptions& options, const std::string& file, const std::vector<std::string>& arguments) {
  // Built before the script and outside the `try`: it outlives the functions that refer to it, and
  // an error in building it goes to `main`.
  Session session(options);
  bool passed = true;
  try {
    Script script;
    DefineAllFunctions(script, session);
    script.Run(file, arguments);
  } catch (const std::exception& error) {
    passed = Report(error);
  }
  // Quits even after a failed script, and before the game is asked, so a failure while quitting
  // counts as well.
  session.Quit();
  return passed && !session.HasFailed();
}

int Main(int argc, char** argv) {
  CLI::App app("Plays Fossil Cove from a Lua script, with no window and as fast as it can (docs/playtest.md).");
  SessionOptions options;
  std::string file;
  std::vector<std::string> arguments;
  DeclareOptions(app, options);
  app.add_option("script", file, "The script")->required();
  app.add_option("arguments", arguments, "What the script finds in `arg`");
  // After the script's name everything belongs to the script: in `--seed 3 a.lua --fast`, `--fast`
  // is an argument for `a.lua`.
  app.positionals_at_end();
  // Returns from here after a wrong option or a request for help.
  CLI11_PARSE(app, argc, argv);

  if (options.contentFolder.empty()) options.contentFolder = OwnContentFolder();
  return Play(options, file, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

}  // namespace cove

int main(int argc, char** argv) {
  try {
    return cove::Main(argc, argv);
  } catch (const std::exception& error) {
    // Catches what `Play` does not, such as a session that cannot be built.
    cove::Report(error);
    return EXIT_FAILURE;
  }
}
