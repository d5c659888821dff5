-- The pictures and templates that several screens share.
return object "SpriteManager" {
  SpriteManager {
  },
}
