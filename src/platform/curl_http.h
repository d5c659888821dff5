#pragma once

#include "engine/machine/machine.h"

namespace cove {

/// Asks http and https addresses only, follows no redirection, and hangs up before the body. A request moves on only
/// while it is polled; the name lookup runs on curl's own thread.
class CurlHttp final : public Http {
 public:
  std::unique_ptr<HeaderRequest> AskHeader(std::string_view address, std::string_view header,
                                           std::chrono::milliseconds patience) override;
};

}  // namespace cove
