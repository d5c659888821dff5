-- A returning player's park comes up and runs without a fault.
store.set("IsTutoriaShowed", 1)
wait_until(function() return scene() == "Backup" end, 5)
wait(20)
assert(#errors() == 0, errors()[1])
assert(#text_faults() == 0, text_faults()[1])
