#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "park/constructions/node_data.h"
#include "state/bridges/event_show_construction_info_popup.h"

namespace cove {

enum class SectionEnum { Section1, Section2, Section3, Section4, Section5, Section6, Section7, Section8, Section9 };

/// A section's scenery: wild until its attraction is built, and tended afterwards.
class SectionObjectManager final : public Component {
 public:
  SectionEnum sectionEnum = SectionEnum::Section1;

  void EnableWildArea() const;
  void DisableWildAres() const;
  void EnableBuildedArea() const;
  void DisableBuildedAres() const;

  void Describe(Fields& fields) override;

 private:
  /// An object with the size that the content gave it, since it may have shrunk to nothing when it is to grow.
  struct Piece {
    Handle<Object> object;
    Vec3 scale{1};
  };
  friend void Read(const Field& field, Piece& out);

  void OnCreate() override;
  static void Grow(const std::vector<Piece>& pieces);

  std::vector<Piece> _wildObjects;
  std::vector<Piece> _buildedObjects;
};

/// The plot of one attraction: its nodes, and the collider by which it is tapped once it is built.
class PlaySection final : public Component {
 public:
  SectionEnum sectionEnum = SectionEnum::Section1;
  const SectionNodeData* NodeData = nullptr;
  Handle<EventShowConstructionInfoPopup> ShowConstructionInfoPopup;

  void EnableCollider() const { SwitchCollider(true); }
  // These do nothing without a `SectionObjectManager` for the section.
  void ActivateWildAreaObject() const;
  void DeactivateWildAreaObject() const;
  void ActivateBuildAreaObject() const;
  void DeactivateBuildAreaObject() const;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void SwitchCollider(bool on) const;

  Handle<SectionObjectManager> _sectionObjectManager;
};

}  // namespace cove
