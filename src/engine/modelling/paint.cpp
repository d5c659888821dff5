/*
 * Reads paints from a description and works out the colour of a face from them. A paint is a tree:
 * plain ones hold a pigment, and the others choose a child by the face's place or shade the one
 * they have. Read checks or fills in what a pattern needs, and At then relies on it without
 * checking again.
 */
#include "engine/modelling/paint.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/random.h"
#include "engine/draw/material.h"

namespace cove {
namespace {

constexpr std::uint8_t kSwatchUnchanged = 128;
constexpr float kHideStripeShade = 0.8F;

// Clamping matters for factors above 1: 128 doubled is 256, which becomes 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0F, 255.0F)); }

}  // namespace

Pigment Pigment::Shaded(float factor) const {
  Pigment result = *this;
  for (std::uint8_t& channel : result.color) channel = ToByte(static_cast<float>(channel) * factor);
  return result;
}

Pigment Paint::At(const FacePlace& face) const {
  switch (_pattern) {
    case Pattern::Plain:
      break;
    case Pattern::Stripes:
      return InTurn(face.column / _period).At(face);
    case Pattern::Bands:
      return InTurn(face.row / _period).At(face);
    case Pattern::Checks:
      return InTurn(face.row / _period + face.column / _period).At(face);
    case Pattern::Hide:
      return HideAt(face);
    case Pattern::Mottled:
      // The face's number seeds the sequence, so a face gets the same shade each time. An amount
      // of 0.06 gives factors between 0.94 and 1.06.
      return _paints[0].At(face).Shaded(1 + RandomSequence(face.number).Between(-_amount, _amount));
    case Pattern::Topped:
      return _paints[face.upward >= _amount ? 0 : 1].At(face);
  }
  return _pigment;
}

// With width 2 and three paints, column 7 lies in stripe 3, and 3 % 3 leads back to the first
// paint.
const Paint& Paint::InTurn(int count) const { return _paints[static_cast<std::size_t>(count) % _paints.size()]; }

Pigment Paint::HideAt(const FacePlace& face) const {
  // A share of 0.25 puts the limit at -0.5, the lowest quarter of the range from -1 to 1.
  if (face.back < 2 * _amount - 1) return _paints[1].At(face);
  // A period of 3 marks rows 2, 5 and 8. A period of 0 means no stripes and has to be ruled out
  // before the remainder is taken.
  const bool striped = _period > 0 && face.row % _period == _period - 1 && face.back > -0.2F;
  if (!striped) return _paints[0].At(face);
  return _paints.size() > 2 ? _paints[2].At(face) : _paints[0].At(face).Shaded(kHideStripeShade);
}

void Paint::ReadColor(const Field& field) {
  const std::string_view text = field.Text();
  if (!text.starts_with('@')) {
    const auto color = field.As<Color>();
    _pigment = {{ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255)}, 0};
    return;
  }
  const std::size_t star = std::min(text.find('*'), text.size());
  float factor = 1;
  if (star < text.size()) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + star + 1, end, factor);
    if (error != std::errc() || stop != end) field.FailExpecting(R"(a swatch such as "@leaf" or "@leaf*0.8")");
  }
  const std::optional<std::uint8_t> swatch = FindSwatch(text.substr(1, star - 1));
  if (!swatch) field.Fail("there is no such swatch");
  // A factor of 0.8 turns 128 into 102.4, stored as 102.
  _pigment = Pigment{{kSwatchUnchanged, kSwatchUnchanged, kSwatchUnchanged}, *swatch}.Shaded(factor);
}

void Paint::ReadHide(Fields& fields) {
  _paints.resize(2);
  fields.Required("back", _paints[0]);
  // Copied once the back is read, so that a belly left out looks like the back.
  _paints[1] = _paints[0];
  fields("belly", _paints[1]);
  if (const auto stripe = fields.Take("stripe")) _paints.push_back(stripe->As<Paint>());
  // The usual 1 would stripe each row down to the belly.
  _period = 0;
  fields("stripes", _period);
  _amount = 0.25F;
  fields("bellyShare", _amount);
}

void Read(const Field& field, Paint& out) {
  using Pattern = Paint::Pattern;
  out = Paint();
  if (field.IsText()) {
    out.ReadColor(field);
    return;
  }
  const std::string_view kind = field.Kind();
  if (kind.empty()) field.FailExpecting("a colour or a paint");
  Fields fields(field);
  if (kind == "hide") {
    out._pattern = Pattern::Hide;
    out.ReadHide(fields);
  } else if (kind == "stripes" || kind == "bands" || kind == "checks") {
    out._pattern = kind == "stripes" ? Pattern::Stripes : kind == "bands" ? Pattern::Bands : Pattern::Checks;
    fields.Items(out._paints);
    fields("width", out._period);
    // At divides by the period and takes a remainder by the number of paints, so neither may be 0.
    fields.Expect(!out._paints.empty() && out._period > 0, "needs a paint, and a width of at least 1");
  } else if (kind == "mottled") {
    out._pattern = Pattern::Mottled;
    out._amount = 0.06F;
    fields.Items(out._paints);
    fields("amount", out._amount);
    fields.Expect(out._paints.size() == 1, "needs one paint");
  } else if (kind == "topped") {
    out._pattern = Pattern::Topped;
    out._amount = 0.6F;
    out._paints.resize(2);
    fields.Required("top", out._paints[0]);
    fields.Required("side", out._paints[1]);
    fields("slope", out._amount);
  } else {
    field.FailExpecting("a colour or a paint");
  }
  fields.Finish();
}

}  // namespace cove
