-- What <sprite=0> to <sprite=4> show in a text.
return IconSheet { "icons/money", "icons/gold", "icons/clock", "icons/speed", "icons/guests" }
