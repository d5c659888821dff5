#pragma once

#include <string_view>

#include "engine/scene/component.h"

// What a piece of scenery sends when its little story reaches its reward. The display hears it and pays.
namespace cove {

class SendEventBase : public Component {
 public:
  virtual void SendEvent() = 0;

  void Offer(Operations& operations) override;
};

/// A sender whose message says where the money text should rise.
class SendEventWithPlace : public SendEventBase {
 public:
  Handle<Object> moneyTextPos;

  void Describe(Fields& fields) override;

 protected:
  /// Carries the world position of `moneyTextPos` as a `Vec3`, or nothing when that is not set.
  void SendWithPlace(std::string_view message) const;
};

class EventIncreaseMoney final : public SendEventWithPlace {
 public:
  void SendEvent() override;
};

/// Also counts the catch.
class FishStoreEvent final : public SendEventWithPlace {
 public:
  void SendEvent() override;
};

class BreakEggEvent final : public SendEventWithPlace {
 public:
  void SendEvent() override;
};

class ChickenStoreSendEvent final : public SendEventBase {
 public:
  void SendEvent() override;
};

}  // namespace cove
