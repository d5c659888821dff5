-- For a text that leaves a gap where its icon would be.
return IconSheet { "skins/blank" }
