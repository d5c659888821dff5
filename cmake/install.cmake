# The game finds its content relative to itself, so an installed copy works under any prefix.
install(TARGETS fossil-cove DESTINATION bin)
install(DIRECTORY content DESTINATION share/fossil-cove)
install(FILES packaging/fossil-cove.desktop DESTINATION share/applications)
install(FILES content/sprites/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME fossil-cove.svg)
