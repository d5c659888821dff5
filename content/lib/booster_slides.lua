-- How far the boosters' widgets slide. Each rests that far from where it is seen, beyond the edge of the screen.
return { button = 160, countdown = 260 }
