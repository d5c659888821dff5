-- The icons of the figures' bonuses: cost, income, time, speed and guests.
return IconSheet { "icons/upgrade", "icons/money", "icons/clock", "icons/speed", "icons/guests" }
