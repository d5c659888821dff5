/*
 * Points a renderer at this look of the water, and ties the look's properties to their names in
 * the content.
 */
#include "engine/draw/water_settings.h"

#include <algorithm>

#include "engine/draw/model_renderer.h"

namespace cove {

void WaterSettings::Register(ModelRenderer& renderer) { renderer._waterSettings = this; }

void WaterSettings::Describe(Fields& fields) {
  if (const std::optional<Field> field = fields.Take("colors")) {
    const auto colors = field->As<std::vector<Color>>();
    // The count is checked before the copy because the target is an array of fixed size, which a
    // longer list would overrun.
    if (colors.size() != properties.colors.size()) field->FailExpecting("four colours, from the shallows to the deep");
    std::ranges::copy(colors, properties.colors.begin());
  }
  fields("foamColor", properties.foamColor);
  fields("bandStarts", properties.bandStarts);
  fields("foamWidth", properties.foamWidth);
  fields("waveSize", properties.waveSize);
  fields("waveSpeed", properties.waveSpeed);
  fields("glints", properties.glints);
}

}  // namespace cove
