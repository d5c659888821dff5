-- The levels at which an attraction's income leaps.
-- The last development is the highest level. The tutorial's nine upgrades reach the first. The first two
-- percents must be equal: until the first is reached, the popup announces the second.
return {
  { level = 10, percent = 50, title = "development_paint" },
  { level = 25, percent = 50, title = "development_fossils" },
  { level = 50, percent = 100, title = "development_lights" },
  { level = 100, percent = 150, title = "development_jungle" },
  { level = 175, percent = 200, title = "development_amber" },
  { level = 250, percent = 300, title = "development_legend" },
}
