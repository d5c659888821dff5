#pragma once

#include <shared_mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/motion/ease.h"

namespace cove {

struct Mesh;

enum class Channel { Rotation, Position, Scale };
enum class TrackForm {
  /// Stays at `amount`.
  Hold,
  /// Goes between minus and plus `amount`, like a sine.
  Wave,
  /// Goes from nothing to `amount` and back, like a bouncing ball.
  Hop,
  /// Grows steadily by `amount` in each cycle.
  Spin,
  Keys
};

/// How one thing departs from its rest in one channel: by Euler angles, by a shift, or by a factor.
class Track {
 public:
  void Describe(Fields& fields);

  /// The parts of a mesh that it moves; empty for the whole model.
  const std::string& PartName() const { return _part; }
  /// Unless empty, it moves the object at this path below the animator instead.
  const std::string& ObjectPath() const { return _object; }
  Channel GetChannel() const { return _channel; }
  /// Adds its departure after so many cycles of its clip to `pose`.
  void Apply(double cycles, Pose& pose) const;

 private:
  struct Key {
    float at;
    Vec3 value;
  };

  void ReadKeys(const Field& keys);
  Vec3 ValueAt(double cycles) const;
  Vec3 KeyedValue(float share) const;

  std::string _part;
  std::string _object;
  Channel _channel = Channel::Rotation;
  TrackForm _form = TrackForm::Hold;
  Vec3 _amount{0};
  /// How often it repeats in one cycle of the clip.
  float _times = 1;
  /// The share of its own cycle by which it runs behind.
  float _lag = 0;
  Ease _ease = Ease::InOutSine;
  std::vector<Key> _keys;
};

/// A motion of rigid parts and of objects, which any model with parts of the same names can play.
class Clip final : public Asset {
 public:
  static constexpr std::string_view kFolder = "animations/";

  void Describe(Fields& fields) override;

  float Seconds() const { return _seconds; }
  bool Loops() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks; }

  /// Adds to each part's departure from its rest. The mesh lives as long as the clip.
  void PoseParts(const Mesh& mesh, double cycles, std::span<Pose> parts) const;
  /// The departure from its rest of the object at that path.
  Pose PoseObject(std::string_view path, double cycles) const;

 private:
  struct Binding {
    const Track* track;
    std::size_t part;
  };

  double Limited(double cycles) const;
  const std::vector<Binding>& BindingsFor(const Mesh& mesh) const;

  float _seconds = 1;
  bool _loop = true;
  std::vector<Track> _tracks;
  /// Filled as meshes are first posed, on any thread.
  mutable std::unordered_map<const Mesh*, std::vector<Binding>> _bindings;
  mutable std::shared_mutex _bindingsMutex;
};

}  // namespace cove
