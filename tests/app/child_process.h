#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "platform/scratch_folder.h"

namespace cove {

/// Polls until `condition` holds; false when it has not within a time that only a hang would take.
bool Eventually(const std::function<bool()>& condition);

/// A program that runs in a folder of its own, with no display and no sound device. It does not outlive this object.
class ChildProcess {
 public:
  /// `variables` are added to its environment, as "NAME=value".
  explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables = {});
  ~ChildProcess();

  /// All that it has printed so far, errors included.
  std::string Output() const;
  /// False when it ends or hangs without having printed `text`.
  testing::AssertionResult Prints(std::string_view text);
  void Signal(int signal) const;
  /// Waits for its end. As in a shell, 128 and up stand for a signal.
  int ExitStatus();

 private:
  bool HasEnded();

  ScratchFolder _folder;
  pid_t _id = 0;
  std::optional<int> _status;
};

}  // namespace cove
