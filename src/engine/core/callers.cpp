/*
 * Walks up to 32 stack frames, asks the dynamic linker for each one's symbol and keeps those whose
 * demangled name starts with "cove::". Frames without a symbol are skipped.
 */
#include "engine/core/callers.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace cove {

std::string DescribeCallers() {
  constexpr int kDeepest = 32;
  std::array<void*, kDeepest> addresses{};
  const int depth = backtrace(addresses.data(), kDeepest);

  std::string lines;
  for (int i = 0; i < depth; ++i) {
    Dl_info symbol{};
    if (dladdr(addresses[i], &symbol) == 0 || symbol.dli_sname == nullptr) continue;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string_view name = text ? text.get() : "";
    if (name.starts_with("cove::") && !name.starts_with("cove::DescribeCallers")) {
      // Cuts off the parameters: "cove::Stage::Run(int)" would become "cove::Stage::Run".
      lines.append("\n  in ").append(name.substr(0, name.find('(')));
    }
  }
  return lines;
}

}  // namespace cove
