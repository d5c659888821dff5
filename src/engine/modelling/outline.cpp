/*
 * Turns the listed points into an anticlockwise outline without repeats, then rounds, smooths and
 * grows it.
 */
#include "engine/modelling/outline.h"

#include <algorithm>

#include "engine/modelling/shape.h"

namespace cove {

void GroundOutline::Describe(Fields& fields) {
  float round = 0;
  int smooth = 1;
  float grow = 0;
  ReadPoints(fields, points, 3);
  fields("round", round);
  fields("smooth", smooth);
  fields("grow", grow);
  fields.Expect(smooth >= 1, "needs a smooth of at least 1");
  fields.Expect(SignedArea(points) != 0, "the outline encloses nothing");

  // Neighbouring repeats and a repeated closing point go, as the later steps join the last point
  // to the first themselves.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.front() == points.back()) points.pop_back();
  // Grown moves edges outward only if they run anticlockwise.
  if (SignedArea(points) < 0) std::ranges::reverse(points);
  if (round > 0) points = Rounded(points, round);
  points = Grown(Smoothed(points, smooth, true), grow);
}

}  // namespace cove
