#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/widgets/placement.h"

// Models in the interface: moving ones among the widgets, and still ones in portraits.
namespace cove {

class ModelRenderer;

void PaintModel(const ModelRenderer& renderer, const Placement& placement, Overlay& overlay);

/// The meshes that an object template shows, read from its description without making a copy of it.
std::vector<Portrait::Sitter> SittersOf(const Field& objectTemplate);

}  // namespace cove
