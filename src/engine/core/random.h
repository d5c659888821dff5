#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace cove {

/// A small generator that gives the same numbers for a seed on every machine.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Bits();
  /// In [0, 1].
  float Value();
  /// In [min, max].
  float Between(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, end); `min` when that is empty.
  int Range(int min, int end);
  /// An index into a list of that size, which is not empty.
  std::size_t Index(std::size_t size) { return Bits() % size; }

 private:
  std::uint64_t _state;
};

/// The generator behind every draw of the game. Code that only runs when a frame is drawn must not use it.
class GameRandom : public RandomSequence, public Service<GameRandom> {
 public:
  using RandomSequence::RandomSequence;
};

inline RandomSequence& Random() { return GameRandom::Current(); }

}  // namespace cove
