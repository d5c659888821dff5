-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Cette file est préhistorique !-Ouvrez un autre guichet !-Je vais finir en fossile."
    .. "-Trop de monde. Salut !",
  bubble_rides_full = "-Tout est complet !-Plus une place nulle part...-Plus de sièges, pitié !"
    .. "-Tout ce chemin pour ça !",
  bubble_after_ride = "-Encore ! Encore !-Quelle journée de rêve !-C’était dinomite !-J’ai les jambes en coton !"
    .. "-T’as vu ça ?",
  bubble_restroom = "-Ça va mieux.-C’était moins une !-C’est pas moi !-Laisse aérer un peu...",
  bubble_vip = "-Quelle arrivée !-Le meilleur, sinon rien !-Gardez la monnaie !",
  bubble_chicken_seller = "-Une poule, ça aime le poisson ?-La pêche du jour !-J’arrive, mes cocottes !",
  bubble_fish_store = "-Tout frais du lac !-Zut, il a filé...-Ça mord !",
  bubble_keeper = "-À table, mes chéris !-J’ai encore tous mes doigts !-Qui veut un poisson ?",
  bubble_crocodile = "-Croc !-Je veux juste un câlin.-C’est pour moi, ce poisson ?",
  bubble_wife = "-Pas de poisson, pas de dîner !-Allez, file, chéri.-Et un gros, hein !",
  bubble_husband = "-Oui, chérie.-J’y allais, justement !-Je rentre avant la nuit !",
  Dino = "-Graou !-On mange quand ?-Encore un tour ?-Ouille, mes pauvres pattes !",

  bubble_wish_carousel = "-Je rêve d’un carrousel !-Un seul manège ?",
  bubble_wish_wheel = "-Une grande roue, ce serait top !-Je veux voir toute l’île !",
  bubble_wish_balloon = "-Si seulement je volais !-Il y a des ballons, ici ?",
  bubble_wish_up_down = "-Je veux monter et descendre !-Un truc qui secoue !",
  bubble_wish_cinema = "-Je me ferais bien un film.-Il y a un ciné ?",
  bubble_wish_river = "-Un tour en bateau, ça me dit !-Je veux des éclaboussures !",
  bubble_wish_hill_track = "-On peut franchir les collines ?-Il me faut de la vitesse !",
  bubble_wish_water_dino = "-Je veux monter un dino marin !-Ça nage, un dinosaure ?",
}
