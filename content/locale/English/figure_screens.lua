-- The collection of figures, the shop and the hatching.
return {
  figures_title = "Figures",
  figures_whole_park = "The whole park",
  figures_get = "Get figures",
  figures_new = "NEW!",
  figures_next = "Next",
  figures_back = "Back",
  -- It follows any number: "+ 1", "+ 12".
  fragment = "to your collection",

  rarity_normal = "Common",
  rarity_special = "Rare",
  rarity_collector = "Collector",

  shop_title = "Egg Shop",
  shop_hint = "Finish quests to earn gold",
  shop_hatch = "Hatch!",
  normal_pet_pack = "Jungle Egg Machine",
  normal_pet_des = "Its eggs hold figure fragments. Collect them to give your park lasting bonuses!",
  special_pet_pack = "Royal Egg Machine",
  special_pet_des = "A royal heap of fragments, with golden eggs for true collectors!",
  machine_nothing_left = "Every figure that hatches from it is complete. Nothing is left to hatch!",
}
