-- A sprite that is drawn from a model, wherever a field takes a sprite:
--   portrait { model = "dinosaurs/rex" }  or  portrait { template = "Constructions/Wheel" }
-- Its options:
--   view = { 20, 215, 0 }   the camera's Euler angles
--   zoom = 1.5              comes closer than the whole, towards `focus`, from { 0, 0 } at the bottom left to { 1, 1 }
--   size = 160              its natural size, or { width, height }
--   tint = "000000"         multiplies its colours; black makes a silhouette
portrait = record "portrait"
