/*
 * Changes the scenery of a plot from wild to tended and guards the collider by which the plot is
 * tapped. Each PlaySection looks up the SectionObjectManager with its own section value and passes
 * the scenery calls on to it. Both start in the unbuilt state, with wild pieces shown, tended ones
 * hidden and the collider off. Building then calls EnableCollider, DeactivateWildAreaObject and,
 * after a delay, ActivateBuildAreaObject.
 */
#include "park/constructions/attractions/play_section.h"

#include "engine/pointer/box_collider.h"
#include "engine/scene/world.h"
#include "park/constructions/footpath_check.h"
#include "state/util.h"

namespace cove {

// The content names only the object; OnCreate fills in the scale.
void Read(const Field& field, SectionObjectManager::Piece& out) { Read(field, out.object); }

void SectionObjectManager::Describe(Fields& fields) {
  fields.Required("sectionEnum", sectionEnum);
  fields("wildObjects", _wildObjects);
  fields("buildedObjects", _buildedObjects);
}

void SectionObjectManager::OnCreate() {
  // The scales must be noted before anything grows or shrinks, since Grow goes back to them each
  // time.
  for (auto* pieces : {&_wildObjects, &_buildedObjects}) {
    for (Piece& piece : *pieces) piece.scale = piece.object->LocalScale();
  }
  DisableBuildedAres();
  EnableWildArea();
}

void SectionObjectManager::Grow(const std::vector<Piece>& pieces) {
  for (const auto& [object, scale] : pieces) {
    if (!object) continue;
    object->SetActive(true);
    // A piece that DisableWildAres has shrunk gets its full size back first, so that the growing
    // starts from the noted scale and not from what the shrinking left.
    object->SetLocalScale(scale);
    Util::ScaleUpStatic(*object, true);
  }
}

void SectionObjectManager::EnableWildArea() const { Grow(_wildObjects); }

void SectionObjectManager::EnableBuildedArea() const { Grow(_buildedObjects); }

void SectionObjectManager::DisableWildAres() const {
  for (const Piece& piece : _wildObjects) {
    if (Object* object = piece.object) {
      // The object stays active until it has finished shrinking; switching it off at once would
      // cut the effect short.
      Util::ScaleDownStatic(*object, true).OnComplete(object, [object] { object->SetActive(false); });
    }
  }
}

// Hides the pieces at once, without shrinking them, so none of them is seen when the scene starts.
void SectionObjectManager::DisableBuildedAres() const {
  for (const Piece& piece : _buildedObjects) {
    if (piece.object) piece.object->SetActive(false);
  }
}

void PlaySection::Describe(Fields& fields) {
  fields.Required("sectionEnum", sectionEnum);
  fields.Required("nodeData", NodeData);
  fields.Required("showConstructionInfoPopup", ShowConstructionInfoPopup);
}

void PlaySection::Check(const ContentCheck& check) const {
  // SwitchCollider uses this collider without testing for null, and does so as early as OnCreate.
  check.Expect(ShowConstructionInfoPopup->Get<BoxCollider>() != nullptr, "its tap bridge needs a BoxCollider");
  const FootpathCheck footpaths(check);
  footpaths.ExpectGoal(NodeData->ticketBoothNode->number);
  footpaths.ExpectQueue(NodeData->ticketBoothNode->number, NodeData->slotIdDataList->slotDataList);
  footpaths.ExpectStart(NodeData->outNode->number);
}

void PlaySection::OnCreate() {
  SwitchCollider(false);
  for (SectionObjectManager* scenery : FindAllByType<SectionObjectManager>()) {
    // The first match is kept. Without one the handle stays null, and the four scenery methods do
    // nothing.
    if (!_sectionObjectManager && scenery->sectionEnum == sectionEnum) _sectionObjectManager = scenery;
  }
}

void PlaySection::SwitchCollider(bool on) const { ShowConstructionInfoPopup->Get<BoxCollider>()->SetEnabled(on); }

void PlaySection::ActivateWildAreaObject() const {
  if (_sectionObjectManager) _sectionObjectManager->EnableWildArea();
}

void PlaySection::DeactivateWildAreaObject() const {
  if (_sectionObjectManager) _sectionObjectManager->DisableWildAres();
}

void PlaySection::ActivateBuildAreaObject() const {
  if (_sectionObjectManager) _sectionObjectManager->EnableBuildedArea();
}

void PlaySection::DeactivateBuildAreaObject() const {
  if (_sectionObjectManager) _sectionObjectManager->DisableBuildedAres();
}

}  // namespace cove
