-- Takes the picture of the README: build/release/playtest tools/readme_picture.lua docs/pictures/park.png
store.set("IsTutoriaShowed", 1)
wait(90)
screenshot(arg[1], { at = { 55, 0, 20 }, size = 50, interface = false, width = 1280, height = 720 })
