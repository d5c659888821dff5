-- The pools of these templates, for the park's ObjectPool.
return {
  { name = "MoneyFX", prefab = "effects/bursts/money", size = 2 },
  { name = "TakePic", prefab = "effects/bursts/photo", size = 1 },
  { name = "TakeGuestFx", prefab = "effects/bursts/takeGuest", size = 2 },
  { name = "CollectMoneyFx", prefab = "effects/bursts/collectMoney", size = 2 },
  { name = "Angry", prefab = "effects/emotions/angry", size = 4 },
  { name = "Happy", prefab = "effects/emotions/happy", size = 4 },
  { name = "Scary", prefab = "effects/emotions/scary", size = 1 },
  { name = "moneyText", prefab = "effects/money_text", size = 8 },
  { name = "BubbleText", prefab = "effects/bubble_text", size = 4 },
}
