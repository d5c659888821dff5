#pragma once

#include <string>

// Numbers as the device's culture writes them, whatever the interface language is. Never use these for stored values.
namespace cove {

/// With group separators and exactly that many decimals: "1,234.50". A half is rounded away from zero.
std::string FormatGrouped(double value, int decimals);
/// With exactly that many decimals and no group separators: "1234.50".
std::string FormatFixed(double value, int decimals);
/// With the decimals it needs and no group separators: "12.5", "3". The noise of binary arithmetic is not shown.
std::string FormatNumber(double value);
std::string FormatNumber(float value);

}  // namespace cove
