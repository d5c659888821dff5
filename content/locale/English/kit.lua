-- The words on the widget kit's own parts.
return {
  kit_upgrade = "Upgrade",
  kit_max = "MAX",
}
