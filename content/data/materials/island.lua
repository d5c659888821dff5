-- What every model is drawn with unless it names another material. Each island gives it its own texture.
return Material { mainTexture = "summer" }
