#pragma once

#include <stdexcept>

namespace cove {

/// The machine cannot give the game something it needs. The message is written for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cove
