#pragma once

// Bonuses and discounts. Which of them work in single precision is part of the rules: the results differ.
namespace cove {

inline double RaisedBy(double amount, int percent) { return amount + amount * percent / 100; }
inline double LoweredBy(double amount, int percent) { return amount - amount * percent / 100; }
inline float RaisedBy(float amount, int percent) { return amount + amount * static_cast<float>(percent) / 100; }
/// 25 gives 0.25.
inline float ShareOf(int percent) { return static_cast<float>(percent) / 100; }

}  // namespace cove
