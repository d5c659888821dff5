-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Deze rij is prehistorisch!-Doe nog een kassa open!-Straks ben ik een fossiel."
    .. "-Te druk. Doei!",
  bubble_rides_full = "-Alles zit vol!-Nergens plek in de rij...-Meer stoeltjes, graag!-Ben ik daarvoor gekomen?",
  bubble_after_ride = "-Nog een keer!-Beste dag ooit!-Dat was dinomiet!-Mijn knieën knikken!-Zag je dat?",
  bubble_restroom = "-Dat lucht op.-Net op tijd!-Ik was het niet!-Wacht maar even...",
  bubble_vip = "-Wat een entree!-Voor mij alleen het beste!-Laat de rest maar zitten!",
  bubble_chicken_seller = "-Kippen lusten toch vis?-De vangst van de dag!-Ik ben er als de kippen bij!",
  bubble_fish_store = "-Vers uit het meer!-Die is ontsnapt...-Ik heb beet!",
  bubble_keeper = "-Het eten komt, schatjes!-Ik heb al mijn vingers nog!-Wie wil er een visje?",
  bubble_crocodile = "-Hap!-Ik wil alleen een knuffel.-Is die vis voor mij?",
  bubble_wife = "-Geen vis, geen eten!-Hup, ga maar, schat.-Neem een grote mee!",
  bubble_husband = "-Ja, schat.-Ik wou net gaan!-Voor het donker thuis!",
  Dino = "-Roaar!-Is het al etenstijd?-Nog een rondje?-Pff, mijn arme poten!",

  bubble_wish_carousel = "-Ik wil een draaimolen!-Maar één attractie?",
  bubble_wish_wheel = "-Een reuzenrad zou leuk zijn!-Ik wil het hele eiland zien!",
  bubble_wish_balloon = "-Kon ik maar vliegen!-Zijn hier ook ballonnen?",
  bubble_wish_up_down = "-Ik wil op en neer!-Kriebels in mijn buik, graag!",
  bubble_wish_cinema = "-Ik heb zin in een film.-Is hier een bioscoop?",
  bubble_wish_river = "-Een boottochtje, heerlijk!-Ik wil kletsnat worden!",
  bubble_wish_hill_track = "-Kunnen we over de heuvels?-Het mag wel wat sneller!",
  bubble_wish_water_dino = "-Ik wil op een zeedino!-Kunnen dino’s zwemmen?",
}
