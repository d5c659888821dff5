#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"
#include "engine/machine/date_time.h"

// What the engine needs of the machine it runs on. `platform/` has the real ones, `machine/stand_ins.h` those for
// running without one.
namespace cove {

class AudioOutput;

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What has changed in the store since its last successful write.
struct StoreChanges {
  /// Every older key goes before `values` are written.
  bool deleteAll = false;
  StoredValues values;
};

/// Where the store is kept between runs.
class SaveFile {
 public:
  virtual ~SaveFile() = default;

  virtual StoredValues Load() = 0;
  /// Writes all of `changes` or, returning false, none, so that they outlive the process. With `flush`, all that was
  /// written is then put on the disk, to outlive a loss of power too, without the caller waiting for it; where that
  /// fails, a later write waits for it and reports it.
  virtual bool Write(const StoreChanges& changes, bool flush) = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  /// The English name of the user's language, such as "German" or "ChineseSimplified".
  virtual std::string Language() const = 0;
  /// The locale whose way of writing numbers the user expects, such as "en_US".
  virtual std::string Culture() const = 0;
  virtual int MemoryMegabytes() const = 0;
  /// Whether some network is within reach; asking makes no request.
  virtual bool IsOnline() const = 0;
  virtual DateTime Now() const = 0;

  virtual void SetFrameRateCap(int framesPerSecond) = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  /// Shows an http or https address in the user's browser; any other is refused.
  virtual void OpenWebAddress(std::string_view address) = 0;
  /// Ends the application after this frame.
  virtual void Quit() = 0;
};

/// A request under way. Dropping it hangs up.
class HeaderRequest {
 public:
  virtual ~HeaderRequest() = default;

  /// Moves the request on, without waiting for the network; true once it has ended.
  virtual bool Poll() = 0;
  /// Once it has ended: the header, or nothing when it did not come within the patience.
  virtual std::optional<std::string> Header() const = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  /// Starts a plain GET for one header of its answer, which counts as failed when it has not come within `patience`.
  /// Neither this nor the request's `Poll` waits for the network.
  virtual std::unique_ptr<HeaderRequest> AskHeader(std::string_view address, std::string_view header,
                                                   std::chrono::milliseconds patience) = 0;
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void Initialize() = 0;
  virtual bool IsVideoReady() const = 0;
};

struct Machine {
  SaveFile& save;
  Device& device;
  AudioOutput& audio;
  Http& http;
  Adverts& adverts;
};

/// The machine of the running engine.
class HostMachine : public Machine, public Service<HostMachine> {
 public:
  explicit HostMachine(const Machine& machine) : Machine(machine) {}
};

inline Machine& TheMachine() { return HostMachine::Current(); }
inline Device& TheDevice() { return TheMachine().device; }

}  // namespace cove
