-- What stands in place of a ticket booth that is not built. The entrance lays it on its back, so the piece stands up
-- again.
return object "Booth barrier" {
  object "Piece" { rotation = { 90, 0, 0 }, model("way_in/booths/unbuilt", { static = true }) },
}
