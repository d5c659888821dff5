#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Aids for development. The content places them only when the game is started with --dev.
namespace cove {

class Car;
class Dropdown;

/// Sells tickets to nobody, for buttons to call.
class test final : public Component {
 public:
  static void BuyShooting();
  static void BuyEntranceTicket();

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

  Handle<Car> car;
};

/// Switches between English and Vietnamese, by the child "Dropdown".
class ForTest final : public Component {
 public:
  /// Does nothing in the first second, in which the dropdown is only being set.
  void ChangeLanguage() const;

  void Offer(Operations& operations) override;

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  Handle<Dropdown> _dropdown;
  float _time = 1;
};

/// Shows fields of every plain kind, and logs one of them every frame.
class PropertyHolder final : public Component {
 public:
  enum class Status { A, B, C };

  void Describe(Fields& fields) override;

  Status state = Status::A;
  int valForAB = 0;
  int valForA = 0;
  int valForC = 0;
  bool controllable = false;

 private:
  void OnFrame() override;
};

/// Logs the link of a text that was clicked.
class Test final : public Component {
 public:
  static void OnHrefClick(std::string_view link);

  void Offer(Operations& operations) override;
};

class ForFastTest final : public Component {
 public:
  /// An older money text, of at most five characters and a suffix: "12.34", "1,5 k".
  static std::string ConvertToFormatCurrency(double amount);

  void Describe(Fields& fields) override;

  int second = 0;
  int time = 0;
  double money = 0;
};

}  // namespace cove
