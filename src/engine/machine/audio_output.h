#pragma once

namespace cove {

/// Where sounds go to be heard.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};

/// For a machine without sound.
class SilentOutput final : public AudioOutput {};

}  // namespace cove
