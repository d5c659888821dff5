#pragma once

#include "engine/machine/machine.h"

namespace cove {

/// Asks http and https addresses only, follows no redirection, and hangs up before the body.
class CurlHttp final : public Http {
 public:
  std::optional<std::string> GetHeader(std::string_view address, std::string_view header,
                                       std::chrono::milliseconds patience) override;
};

}  // namespace cove
