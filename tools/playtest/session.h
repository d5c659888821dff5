#pragma once

#include <filesystem>
#include <optional>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/machine/audio_output.h"
#include "engine/machine/stand_ins.h"
#include "platform/disk_save.h"
#include "platform/scratch_folder.h"

namespace cove {

struct SessionOptions {
  /// Empty for a fresh one that is removed afterwards.
  std::filesystem::path saveFolder;
  std::filesystem::path contentFolder;
  EngineOptions engine;
  int framesPerSecond = 60;
  Vec2 screenSize{720, 1280};
  ScriptedDevice device;
  bool buildsDrawLists = false;
  /// The network; without one, the scripted one, which `set_date_header` answers.
  Http* http = nullptr;
};

/// The real save, which can be made to fail as a full disk would.
class FillableSave final : public SaveFile {
 public:
  explicit FillableSave(DiskSave& save) : _save(save) {}

  StoredValues Load() override { return _save.Load(); }
  bool Write(const StoreChanges& changes, bool flush) override { return !isFull && _save.Write(changes, flush); }

  bool isFull = false;

 private:
  DiskSave& _save;
};

/// One run of the game, from before its first frame: on a real save, and on stand-ins for the rest of the machine.
class Session {
 public:
  explicit Session(const SessionOptions& options);

  /// Once the game has quit, frames only let time pass.
  void RunFrames(std::int64_t count);
  /// How many frames make up that time; at least one for any time at all.
  std::int64_t FramesIn(double seconds) const;
  void Suspend(std::chrono::duration<double> absence);
  /// The frames go on while the window is out of focus.
  void SetFocused(bool focused);
  void Quit();
  [[noreturn]] void Kill();

  ScriptedDevice& GetDevice() { return _device; }
  ScriptedHttp& GetHttp() { return _http; }
  FillableSave& GetSave() { return _fillableSave; }
  const std::vector<std::string>& Errors() const { return _errors.Lines(); }
  /// What a player's log holds: the lines from the info level on.
  const std::vector<std::string>& PlayersLog() const { return _playersLog.Lines(); }
  /// A frame has thrown, whether or not the script caught it.
  bool HasFailed() const { return _hasFailed; }

 private:
  LogRecorder _errors;
  LogRecorder _playersLog{LogLevel::Info};
  std::optional<ScratchFolder> _scratch;
  FolderLock _lock;
  DiskSave _save{_lock};
  FillableSave _fillableSave{_save};
  ScriptedDevice _device;
  SilentOutput _audio;
  ScriptedHttp _http;
  NoAdverts _adverts;
  Registry _classes;
  Engine _engine;
  std::optional<DrawListBuilder> _drawLists;
  int _framesPerSecond;
  bool _hasQuit = false;
  bool _hasFailed = false;
};

}  // namespace cove
