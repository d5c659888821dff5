#pragma once

namespace cove {

/// The screen that sells the next island, which a `ButtonUpgrade` finds by this type.
class IslandSeller {
 public:
  virtual void BuyNewIsLand() = 0;

 protected:
  ~IslandSeller() = default;
};

}  // namespace cove
