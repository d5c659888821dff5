/*
 * Packs posed models into flat arrays, either as rows of tints and matrices or as shadow vertices
 * already moved into place. Both kinds are filled in two steps: reserving room, which may move the
 * whole array, and then writing inside that room. All reserving must therefore be over before
 * threads begin to write. Sorted batches are then cut into the stretches that share a call.
 */
#include "engine/draw/model_batch.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cove {
namespace {

constexpr std::size_t kRowsPerPart = 3;

}  // namespace

std::size_t ModelBatch::Reserve() {
  const std::size_t at = rows.size();
  rows.resize(at + RowsPerModel());
  return at;
}

void ModelBatch::Write(std::size_t at, const Mat4& transform, std::span<const Mat4> pose, Color tint) {
  const std::size_t parts = RowsPerModel() / kRowsPerPart;
  Vec4* row = rows.data() + at;
  *row++ = {tint.r, tint.g, tint.b, tint.a};
  for (std::size_t part = 0; part < parts; ++part) {
    // Glm stores columns, so after transposing, `matrix[0]` to `matrix[2]` are the top three rows.
    // Parts without a matrix in `pose` take the bare transform.
    const Mat4 matrix = glm::transpose(part < pose.size() ? transform * pose[part] : transform);
    *row++ = matrix[0];
    *row++ = matrix[1];
    *row++ = matrix[2];
  }
}

// A mesh without parts still needs one matrix and so takes 4 rows; one with 5 parts takes 16.
std::size_t ModelBatch::RowsPerModel() const {
  return 1 + kRowsPerPart * std::max<std::size_t>(look.mesh->parts.size(), 1);
}

void ForEachSharedCall(std::span<const ModelBatch* const> batches,
                       const std::function<void(std::span<const ModelBatch* const>)>& draw) {
  while (!batches.empty()) {
    const ModelBatch::Look& look = batches.front()->look;
    // The first batch always matches itself, so each stretch holds at least one and the loop ends.
    const auto end = std::ranges::find_if(batches, [&look](const ModelBatch* batch) {
      return batch->look.shader != look.shader || batch->look.mirrored != look.mirrored;
    });
    const auto count = static_cast<std::size_t>(end - batches.begin());
    draw(batches.first(count));
    batches = batches.subspan(count);
  }
}

SmallCasters::Room SmallCasters::Reserve(const Mesh& mesh) {
  const Room room{.vertex = positions.size(), .index = indices.size()};
  positions.resize(room.vertex + mesh.vertices.size());
  indices.resize(room.index + mesh.indices.size());
  return room;
}

void SmallCasters::Place(Room room, const Mesh& mesh, const Mat4& transform, std::span<const Mat4> pose) {
  // A mesh counts its indices from its own first vertex. For a copy that starts at vertex 300,
  // index 2 becomes 302.
  const auto first = static_cast<std::uint32_t>(room.vertex);
  const std::uint32_t* from = mesh.indices.data();
  std::uint32_t* to = indices.data() + room.index;
  std::uint32_t* const end = to + mesh.indices.size();
#if defined(__SSE2__)
  const __m128i offset = _mm_set1_epi32(static_cast<int>(first));
  // Ten indices take two rounds here and leave two for the plain loop below.
  for (; end - to >= 4; from += 4, to += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_add_epi32(four, offset));
  }
#endif
  while (to != end) *to++ = *from++ + first;
  // Each part is placed once, and each vertex then takes one product instead of two.
  const Placement whole(transform);
  thread_local std::vector<Placement> placedParts;
  placedParts.clear();
  for (const Mat4& part : pose) placedParts.emplace_back(transform * part);
  Vec3* position = positions.data() + first;
  const std::span vertices(mesh.vertices);
  for (auto vertex = vertices.begin(); vertex != vertices.end();) {
    // A copy, which the writes cannot touch, for the vertices of one part that follow each other.
    const std::uint8_t part = vertex->part;
    const Placement placement = part < placedParts.size() ? placedParts[part] : whole;
#if defined(__SSE2__)
    // The same sums, four lanes at a time. A vertex holds more than its position, and each but the last position
    // is followed by another, into which the fourth lane spills until it is written.
    const __m128 x = _mm_loadu_ps(&placement.x.x);
    const __m128 y = _mm_loadu_ps(&placement.y.x);
    const __m128 z = _mm_loadu_ps(&placement.z.x);
    const __m128 w = _mm_loadu_ps(&placement.w.x);
    // Stops short of the mesh's last vertex, whose fourth lane would land in the next copy's room,
    // perhaps while another thread fills it, or past the end of the array.
    for (; vertex != vertices.end() - 1 && vertex->part == part; ++vertex, ++position) {
      const __m128 point = _mm_loadu_ps(&vertex->position.x);
      const __m128 across = _mm_add_ps(_mm_mul_ps(x, _mm_shuffle_ps(point, point, 0x00)),
                                       _mm_mul_ps(y, _mm_shuffle_ps(point, point, 0x55)));
      _mm_storeu_ps(&position->x, _mm_add_ps(across, _mm_add_ps(_mm_mul_ps(z, _mm_shuffle_ps(point, point, 0xAA)), w)));
    }
#endif
    // Takes what is left of the stretch: the mesh's last vertex, or without SSE2 the whole
    // stretch.
    for (; vertex != vertices.end() && vertex->part == part; ++vertex) *position++ = placement.Apply(vertex->position);
  }
}

}  // namespace cove
