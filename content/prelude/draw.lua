-- Showing models.

-- A renderer for a model, given by its name below models/ or written in place. Its options:
--   static = true     it seldom moves and is not animated: it is merged with its neighbours and its shadow is kept
--   sway = 0.3        the wind moves its top by so many units; this makes it static
--   shadow = false    it casts none, as suits ground, paving and whatever else lies flat
--   tint = "ffd0d0"   multiplies its colours; with an alpha it is see-through
--   material, texture, shader ("Lit", "Unlit" or the water's), enabled
function model(shape, options)
  local fields = { model = shape }
  for name, value in pairs(options or {}) do
    fields[name] = value
  end
  return ModelRenderer(fields)
end

-- Many copies of a model with no object for each. A place is { position =, rotation =, scale =, tint = }. The options
-- are those of `model`, and the copies are static unless they say otherwise.
function copies(shape, places, options)
  local fields = { static = true, copies = places }
  for name, value in pairs(options or {}) do
    fields[name] = value
  end
  return model(shape, fields)
end
