#include <future>
#include <memory>
#include <optional>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/game.h"
#include "app/game_loop.h"
#include "engine/core/log.h"
#include "engine/machine/stand_ins.h"
#include "engine/machine/store.h"
#include "platform/curl_http.h"
#include "platform/mixer.h"
#include "platform/process.h"
#include "ui/dialogs/save_failing_notice.h"

namespace cove {

namespace {

constexpr const char* kTitle = "Fossil Cove";
constexpr std::string_view kIconFile = "sprites/app_icon.svg";
constexpr std::string_view kLogFile = "fossil-cove.log";

struct Options {
  std::filesystem::path saveFolder;
  std::filesystem::path contentFolder;
  EngineOptions engine{.seed = std::random_device()()};
  bool verbose = false;
  bool errorBox = false;
};

void DeclareOptions(CLI::App& app, Options& options) {
  app.set_version_flag("--version", fmt::format("{} {}", kTitle, COVE_VERSION));
  app.add_option("--save-dir", options.saveFolder, "Keep the save and the log here, not in the user's data folder");
  app.add_option("--content", options.contentFolder, "Read the content from here")->check(CLI::ExistingDirectory);
  app.add_option("--date-address", options.engine.dateAddress, "Ask this web address for the date");
  app.add_flag("--dev", options.engine.development, "Place the developer panel and the other development aids");
  app.add_flag("--verbose", options.verbose, "Log more, and show the log on the terminal");
  app.add_flag("--error-box", options.errorBox,
               "Show a fatal error in a message box too, for a start with no terminal");
}

/// Says so when the last of the progress could not be saved.
void TellOfUnsavedProgress(const Options& options) {
  const std::optional<DateTime>& since = TheStore().FailingSince();
  if (!since) return;
  const std::string message = NotSavedSince("save_failing_quit", *since);
  Log(LogLevel::Error, message);
  if (options.errorBox) ShowErrorBox(kTitle, message);
}

void Play(const Options& options) {
  CatchSignals();
  if (options.verbose) SetTerminalLogLevel(LogLevel::Debug);
  const auto contentFolder = options.contentFolder.empty() ? OwnContentFolder() : options.contentFolder;
  const auto saveFolder = options.saveFolder.empty() ? UserDataFolder() : options.saveFolder;

  // The lock comes first, so that a second game writes nothing into the log of the first.
  const FolderLock lock(saveFolder);
  if (!LogToFile(saveFolder / kLogFile, options.verbose ? LogLevel::Debug : LogLevel::Info)) {
    LogWarning("The log cannot be written to {}", saveFolder.string());
  }
  LogInfo("{} {} starts with the content of {}", kTitle, COVE_VERSION, contentFolder.string());

  DiskSave save(lock);
  DesktopDevice device;
  Mixer audio;
  CurlHttp http;
  NoAdverts adverts;
  const Registry classes = GameClasses();
  ContentFiles files = ReadContentFolder(contentFolder);
  const auto icon = files.find(kIconFile);
  const std::string iconSvg = icon != files.end() ? icon->second : std::string();

  // Running the content takes half of the launch and needs nothing of the window's, nor the window anything of the
  // engine's, so the two are made at once. The engine is destroyed last, after what draws its frames.
  std::unique_ptr<Engine> engine;
  std::future<std::unique_ptr<Engine>> reading = std::async(std::launch::async, [&] {
    return std::make_unique<Engine>(Machine{save, device, audio, http, adverts}, classes, std::move(files),
                                    options.engine);
  });
  std::optional<Window> window;
  try {
    window.emplace(kTitle, iconSvg);
  } catch (const std::exception&) {
    // A fault in the content is told rather than a missing display, as when the content came first.
    engine = reading.get();
    throw;
  }
  GameLoop loop(*window, device);
  engine = reading.get();
  StartGame(save.Recovery());
  loop.Run(*engine);
  TellOfUnsavedProgress(options);
}

int Fail(const Options& options, const std::string& message) {
  Log(LogLevel::Error, message);
  if (options.errorBox) ShowErrorBox(kTitle, message);
  return EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  Options options;
  try {
    CLI::App app("Fossil Cove: build a dinosaur theme park on a chain of islands.");
    DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::logic_error& fault) {
    return Fail(options, fmt::format("A fault in the game has stopped it. Your park is saved.\n{}", fault.what()));
  } catch (const std::exception& error) {
    return Fail(options, error.what());
  }
}

}  // namespace

}  // namespace cove

int main(int argc, char** argv) { return cove::Main(argc, argv); }
