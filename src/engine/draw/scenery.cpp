/*
 * Turns the still renderers of a frame into stretches of merged index buffers. `Update` compares
 * stamps and has `Sort` regroup what changed, `StartMerging` builds the meshes on other threads,
 * and `AddVisible` and `AddCasters` then cull the pieces and list the runs to draw. The strips are
 * shared by all these steps, so `Update` must come before the listing, and a strip's pieces,
 * spheres and mesh offsets must keep the same order.
 */
#include "engine/draw/scenery.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <future>
#include <set>

#include "engine/draw/model_renderer.h"
#include "engine/modelling/model.h"

namespace cove {
namespace {

constexpr float kStripWidth = 14;
constexpr float kFlatStripWidth = 42;
/// Larger pieces, such as the land itself, share a strip of their own.
constexpr float kLargestStripRadius = 30;
/// A gap of fewer indices between two visible stretches costs less than another call.
constexpr std::uint32_t kWidestDrawnGap = 1200;

SceneryPiece PieceOf(const ModelRenderer& renderer, const ModelCopy& copy) {
  SceneryPiece piece{&renderer.GetModel()->GetMesh(), &renderer.MainTexture(),
                     renderer.GetObject().WorldPose().Apply(copy.pose), renderer.Tint() * copy.tint, renderer.Sway()};
  piece.sphere = Sphere::Around(piece.mesh->bounds, piece.pose);
  // The wind can carry the model this far beyond its bounds, and culling must not drop it then.
  piece.sphere.radius += piece.sway;
  return piece;
}

// Rounds down rather than towards zero, so that x = -3 falls in strip -1 and not in strip 0. A
// centre at x = 30 is in strip 2 of those that cast shadows, but in strip 0 of the flat ones.
// `INT_MAX` sorts behind the other strips of its kind.
int StripIndex(const Sphere& sphere, bool isFlat) {
  if (sphere.radius > kLargestStripRadius) return INT_MAX;
  return static_cast<int>(std::floor(sphere.center.x / (isFlat ? kFlatStripWidth : kStripWidth)));
}

/// The sphere of a wide and low piece is mostly air, so that piece is tried again patch by patch.
bool HasAPatchInView(const SceneryPiece& piece, const Frustum& frustum) {
  constexpr float kLargestWholeRadius = 6;
  constexpr int kPatchesAcross = 4;
  if (piece.sphere.radius <= kLargestWholeRadius) return true;
  const Bounds& bounds = piece.mesh->bounds;
  const Vec3 size = (bounds.max - bounds.min) / Vec3{kPatchesAcross, 1, kPatchesAcross};
  for (int patch = 0; patch < kPatchesAcross * kPatchesAcross; ++patch) {
    // Patch 6 is in column 6 / 4 = 1 along x and row 6 % 4 = 2 along z; each patch keeps the full
    // height.
    const Vec3 corner = bounds.min + size * Vec3{patch / kPatchesAcross, 0, patch % kPatchesAcross};
    Sphere sphere = Sphere::Around({corner, corner + size}, piece.pose);
    sphere.radius += piece.sway;
    if (frustum.Touches(sphere)) return true;
  }
  return false;
}

// For unit vectors this allows an angle of about 1.8 degrees.
bool SameDirection(Vec3 a, Vec3 b) { return glm::dot(a, b) > 0.9995F; }

// Needs at least one sphere. Two of radius 1 at x = 0 and x = 4 span -1 to 5, so the result is
// centred on 2 with radius 3 and the margin.
Sphere AroundAll(std::span<const Sphere> spheres) {
  // A little more, so that rounding never leaves out a sphere that touches the view.
  constexpr float kMargin = 0.01F;
  Vec3 low = spheres.front().center - spheres.front().radius;
  Vec3 high = spheres.front().center + spheres.front().radius;
  for (const Sphere& sphere : spheres) {
    low = glm::min(low, sphere.center - sphere.radius);
    high = glm::max(high, sphere.center + sphere.radius);
  }
  Sphere around{(low + high) / 2.0F, 0};
  for (const Sphere& sphere : spheres) {
    around.radius = std::max(around.radius, glm::distance(around.center, sphere.center) + sphere.radius);
  }
  around.radius += kMargin;
  return around;
}

}  // namespace

bool Scenery::Update(std::span<const ModelRenderer* const> renderers, const View& view, Vec3 towardsSun) {
  // While the camera turns, all faces are drawn; the strips are merged anew once it has come to rest.
  const Vec3 lineOfSight = view.Forward();
  const bool sunMoved = towardsSun != _towardsSun;
  // A moved sun takes effect at once. A turned camera has to give exactly the same direction in
  // two frames running, unless there are no strips yet.
  if (sunMoved || (!SameDirection(lineOfSight, _lineOfSight) && (_strips.empty() || lineOfSight == _lastLineOfSight))) {
    _lineOfSight = lineOfSight;
    _towardsSun = towardsSun;
    for (auto& [key, strip] : _strips) {
      // Dropping the future of a running `std::async` waits for its thread. The earlier mesh goes
      // as well, because it was built for the old directions and must not be copied from.
      strip.merging = {};
      strip.mesh.reset();
      strip.earlier.reset();
      strip.earlierPieces.clear();
      StartMerging(strip);
    }
  }
  _lastLineOfSight = lineOfSight;

  std::erase_if(_unfinished, [](const auto& merging) {
    return merging.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });

  // Stamps are compared by position, so the same renderers in another order also lead to a new
  // sort, which then finds their pieces unchanged.
  bool changed = _stamps.size() != renderers.size();
  _stamps.resize(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const ModelRenderer& renderer = *renderers[i];
    const Stamp stamp{renderer.Life(), renderer.GetObject().PoseVersion(), renderer.LookVersion(),
                      &renderer.MainTexture()};
    changed = changed || stamp != _stamps[i];
    _stamps[i] = stamp;
  }
  const bool resorted = changed && Sort(renderers);
  return resorted || sunMoved;
}

bool Scenery::Sort(std::span<const ModelRenderer* const> renderers) {
  // The pieces of each renderer, those of renderers that are unchanged copied from the last sort. Where a piece was
  // or is, its strip has changed.
  std::vector<SceneryPiece> madePieces;
  madePieces.reserve(_madePieces.size());
  std::vector<Made> made;
  made.reserve(renderers.size());
  std::vector<bool> isKept(_made.size(), false);
  std::set<StripKey> changedStrips;
  const auto stripOf = [](const SceneryPiece& piece, bool isFlat) {
    return StripKey{isFlat, StripIndex(piece.sphere, isFlat)};
  };
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const ModelRenderer& renderer = *renderers[i];
    const Stamp& stamp = _stamps[i];
    const auto first = static_cast<std::uint32_t>(madePieces.size());
    // The binary search relies on `_made` having been sorted by renderer at the end of the last
    // sort.
    const auto before =
        std::ranges::lower_bound(_made, stamp.renderer, {}, [](const Made& m) { return m.stamp.renderer; });
    if (before != _made.end() && before->stamp == stamp) {
      isKept[before - _made.begin()] = true;
      const auto pieces = _madePieces.begin() + before->first;
      madePieces.insert(madePieces.end(), pieces, pieces + before->count);
    } else {
      for (const ModelCopy& copy : renderer.Copies()) {
        const SceneryPiece piece = PieceOf(renderer, copy);
        // A copy flattened to nothing gives no piece, so a renderer's count can be 0.
        if (piece.pose.scale.x * piece.pose.scale.y * piece.pose.scale.z == 0) continue;
        madePieces.push_back(piece);
        changedStrips.insert(stripOf(piece, !renderer.CastsShadow()));
      }
    }
    made.push_back({stamp, !renderer.CastsShadow(), first, static_cast<std::uint32_t>(madePieces.size()) - first});
  }
  // Marks the strips that pieces have left. A piece moving from x = 10 to x = 20 marks strip 1
  // above as its new place, and strip 0 here.
  for (std::size_t i = 0; i < _made.size(); ++i) {
    if (isKept[i]) continue;
    const Made& gone = _made[i];
    for (std::uint32_t piece = gone.first; piece < gone.first + gone.count; ++piece) {
      changedStrips.insert(stripOf(_madePieces[piece], gone.isFlat));
    }
  }

  std::map<StripKey, Strip> strips;
  // Only an empty place is held for an unchanged strip; its contents are moved over further down.
  // A changed strip gets an entry only once a piece is put in it, so one left without pieces
  // disappears.
  for (const auto& [key, strip] : _strips) {
    if (!changedStrips.contains(key)) strips.emplace(key, Strip{});
  }
  for (const Made& one : made) {
    for (std::uint32_t i = one.first; i < one.first + one.count; ++i) {
      const SceneryPiece& piece = madePieces[i];
      if (const StripKey key = stripOf(piece, one.isFlat); changedStrips.contains(key)) {
        strips[key].pieces.push_back(piece);
      }
    }
  }
  // Done only after the strips are filled, which follows the order of the frame. `first` and
  // `count` stay right because the pieces themselves are not moved.
  std::ranges::sort(made, {}, [](const Made& m) { return m.stamp.renderer; });
  _made = std::move(made);
  _madePieces = std::move(madePieces);

  bool changed = strips.size() != _strips.size();
  for (auto& [key, strip] : strips) {
    if (!changedStrips.contains(key)) {
      strip = std::move(_strips.at(key));
      continue;
    }
    // Neighbours along z become neighbours in the index buffer, which keeps the groups small and
    // lets visible pieces join into long runs.
    std::ranges::stable_sort(strip.pieces, {}, [](const SceneryPiece& piece) { return piece.sphere.center.z; });
    // A new stamp need not mean new contents; if the pieces are equal, the mesh or the running
    // merge is kept.
    if (const auto old = _strips.find(key); old != _strips.end() && old->second.pieces == strip.pieces) {
      strip = std::move(old->second);
    } else {
      if (old != _strips.end()) {
        Strip& was = old->second;
        // A merge that is still going is of no more use, so it is left to finish by itself; what that strip was
        // merged from before is copied from instead.
        if (IsBeingMerged(was)) _unfinished.push_back(std::move(was.merging));
        // A running merge has just been moved away, so one that is still valid here is done and is
        // collected without waiting.
        if (was.merging.valid()) MeshOf(was);
        if (was.mesh) {
          strip.earlier = std::move(was.mesh);
          strip.earlierPieces = std::move(was.pieces);
        } else {
          strip.earlier = std::move(was.earlier);
          strip.earlierPieces = std::move(was.earlierPieces);
        }
      }
      for (const SceneryPiece& piece : strip.pieces) strip.spheres.push_back(piece.sphere);
      // 40 spheres give groups of 16, 16 and 8.
      for (std::size_t first = 0; first < strip.spheres.size(); first += kGroupSize) {
        strip.groups.push_back(AroundAll(
            std::span(strip.spheres).subspan(first).first(std::min(kGroupSize, strip.spheres.size() - first))));
      }
      changed = changed || !key.isFlat;
    }
  }
  _strips = std::move(strips);
  for (auto& [key, strip] : _strips) StartMerging(strip);
  return changed;
}

// Does nothing for a strip that has a mesh or a merge already. The thread gets copies of the
// pieces and shares ownership of the earlier mesh, so the strip can be moved or changed meanwhile.
void Scenery::StartMerging(Strip& strip) const {
  if (strip.mesh || strip.merging.valid()) return;
  strip.merging =
      std::async(std::launch::async, [pieces = strip.pieces, lineOfSight = _lineOfSight, towardsSun = _towardsSun,
                                      earlier = strip.earlier, earlierPieces = strip.earlierPieces] {
        return std::make_shared<const SceneryMesh>(pieces, lineOfSight, towardsSun, earlier.get(), earlierPieces);
      });
}

// Needs a mesh or a merge. `get` empties the future, so the mesh is stored at once and later calls
// return it.
const SceneryMesh& Scenery::MeshOf(Strip& strip) {
  if (strip.merging.valid()) {
    strip.mesh = strip.merging.get();
    strip.earlier.reset();
    strip.earlierPieces.clear();
  }
  return *strip.mesh;
}

bool Scenery::IsBeingMerged(const Strip& strip) {
  return strip.merging.valid() && strip.merging.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Scenery::AddVisible(const View& view, std::vector<SceneryRun>& runs, std::vector<const SceneryPiece*>* standIns) {
  const Frustum frustum(view.Matrix());
  // The split into front and back faces holds for one direction only. In perspective the direction
  // differs across the screen, so both sides are drawn.
  const Faces faces = view.IsOrthographic() && SameDirection(view.Forward(), _lineOfSight) ? Faces::Front : Faces::All;
  for (auto& [key, strip] : _strips) AddRuns(strip, frustum, faces, runs, standIns);
}

bool Scenery::IsMergingCasters(const Frustum& sunView) const {
  return std::ranges::any_of(_strips, [&sunView](const auto& entry) {
    const auto& [key, strip] = entry;
    return !key.isFlat && IsBeingMerged(strip) &&
           std::ranges::any_of(strip.groups, [&sunView](const Sphere& group) { return sunView.Touches(group); });
  });
}

void Scenery::WaitForMerges() {
  for (auto& [key, strip] : _strips) {
    if (strip.merging.valid()) MeshOf(strip);
  }
}

void Scenery::AddCasters(const Frustum& sunView, std::vector<SceneryRun>& runs) {
  for (auto& [key, strip] : _strips) {
    if (!key.isFlat) AddRuns(strip, sunView, Faces::Sunlit, runs);
  }
}

void Scenery::AddRuns(Strip& strip, const Frustum& frustum, Faces faces, std::vector<SceneryRun>& runs,
                      std::vector<const SceneryPiece*>* standIns) const {
  const bool standsIn = standIns != nullptr && strip.earlier && IsBeingMerged(strip);
  const auto addSide = [&](std::vector<std::uint32_t> SceneryMesh::* side) {
    for (std::size_t i = 0; i < strip.spheres.size(); ++i) {
      if (i % kGroupSize == 0 && !frustum.Touches(strip.groups[i / kGroupSize])) {
        // With the loop's own step this goes on to the next group: from 16 to 31, then 32.
        i += kGroupSize - 1;
        continue;
      }
      if (!frustum.Touches(strip.spheres[i]) || !HasAPatchInView(strip.pieces[i], frustum)) continue;
      if (standsIn) {
        // Points into the strip, so it holds only until the strips are next sorted or replaced.
        standIns->push_back(&strip.pieces[i]);
        continue;
      }
      // Reached only for a piece in view, so strips out of view are never waited for here.
      StartMerging(strip);
      MeshOf(strip);
      // Piece i owns the indices from entry i up to entry i + 1, so each side needs one entry more
      // than there are pieces.
      const std::uint32_t first = ((*strip.mesh).*side)[i];
      const std::uint32_t end = ((*strip.mesh).*side)[i + 1];
      if (first == end) continue;
      // After a run over 100 to 400, a piece starting at 1500 leaves a gap of 1100 and joins it,
      // and the gap is drawn too. If the piece starts before the run's end, the unsigned
      // difference wraps to a huge number and a new run begins.
      const bool goesOn = !runs.empty() && runs.back().mesh == strip.mesh &&
                          first - (runs.back().firstIndex + runs.back().indexCount) <= kWidestDrawnGap;
      if (!goesOn) runs.push_back({strip.mesh, first, 0});
      runs.back().indexCount = end - runs.back().firstIndex;
    }
  };
  if (faces == Faces::Sunlit) {
    addSide(&SceneryMesh::sunStarts);
    return;
  }
  addSide(&SceneryMesh::frontStarts);
  if (faces == Faces::All && !standsIn) addSide(&SceneryMesh::backStarts);
}

}  // namespace cove
