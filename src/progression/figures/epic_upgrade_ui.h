#pragma once

#include "engine/scene/component.h"
#include "state/data/epic_data.h"
#include "state/economy_manager.h"

namespace cove {

class Image;
class LocalizedText;
class Rect;
class Text;

/// One figure's tile in the collection, and what the egg machine draws.
class EpicUpgradeUI final : public Component, public FigureSource {
 public:
  /// `game` is null for a park-wide figure.
  void InitData(const GameInParkData* game);
  /// Shows the stored count.
  void SetupUi();

  /// The stored count, which may be ahead of `fragment`.
  int GetFragment() const;
  int GetMaxFragment() const { return epicData.MaxFragments(); }
  /// Lets an attraction's figure move in beside it. Does nothing for a park-wide one.
  void Announce() const;

  EpicType FigureKind() const override { return epicType; }
  const GameInParkData* FigureAttraction() const override { return _gameInParkData; }
  void Describe(Fields& fields) override;

  EpicType epicType{};
  FigureType figureType{};
  /// The count that it shows.
  int fragment = 0;
  EpicData epicData;

 private:
  void OpenDetail();

  Handle<Rect> _bgFillAmountProcessRtf;
  Handle<Text> _targetProcessTxt;
  Handle<LocalizedText> _nameTxt;
  Handle<Text> _statusInfoTxt;
  Handle<Text> _curLevelTxt;
  Handle<Image> _bgImg;
  const GameInParkData* _gameInParkData = nullptr;
};

/// An attraction's row of three tiles.
class EpicUpgradeGameUI final : public Component {
 public:
  void InitData(const GameInParkData& game) const;
};

/// The payload of `ConstString::ShowDetailEpic`.
struct FigureView {
  Handle<EpicUpgradeUI> epicData;
  int fragment = 0;
};

/// The payload of `MessageName::kShowDetailEpicWithAnim`: what came out of an egg.
struct EggResult {
  Handle<EpicUpgradeUI> epicUpgradeUI;
  int fragmentOrigin = 0;
  int fragmentPlus = 0;
};

}  // namespace cove
