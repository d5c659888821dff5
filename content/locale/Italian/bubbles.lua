-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Questa fila è preistorica!-Aprite un’altra cassa!-Qui divento un fossile."
    .. "-Troppa gente. Ciao!",
  bubble_rides_full = "-È tutto pieno!-Non c’è posto in nessuna fila...-Più posti, per favore!"
    .. "-Tanta strada per niente!",
  bubble_after_ride = "-Ancora! Ancora!-Che giornata da sogno!-È stato dinomitico!-Mi tremano le gambe!-Ma hai visto?",
  bubble_restroom = "-Ora va meglio.-Appena in tempo!-Io non c’entro!-Meglio aspettare un po’...",
  bubble_vip = "-Questo sì che è un arrivo!-Per me solo il meglio!-Tenga il resto!",
  bubble_chicken_seller = "-Le galline mangiano pesce, no?-Il pescato del giorno!-Torno in un coccodè!",
  bubble_fish_store = "-Fresco di lago!-Quello mi è scappato...-Abbocca!",
  bubble_keeper = "-È pronta la pappa, tesori!-Ho ancora tutte le dita!-Chi vuole un pesce?",
  bubble_crocodile = "-Gnam!-Voglio solo un abbraccio.-Quel pesce è per me?",
  bubble_wife = "-Niente pesce, niente cena!-Su, vai, caro.-Portane uno bello grosso!",
  bubble_husband = "-Sì, cara.-Stavo giusto andando!-Torno prima di sera!",
  Dino = "-Roaar!-È già ora di pranzo?-Un altro giro?-Uff, povere zampe!",

  bubble_wish_carousel = "-Vorrei una giostra che gira!-Una sola attrazione?",
  bubble_wish_wheel = "-Ci vorrebbe una bella ruota!-Voglio vedere tutta l’isola!",
  bubble_wish_balloon = "-Magari potessi volare!-Ci sono mongolfiere?",
  bubble_wish_up_down = "-Voglio andare su e giù!-Qualcosa da brivido!",
  bubble_wish_cinema = "-Mi andrebbe un film.-C’è un cinema?",
  bubble_wish_river = "-Che bello un giro sul fiume!-Voglio gli schizzi!",
  bubble_wish_hill_track = "-Si va anche sulle colline?-Voglio più velocità!",
  bubble_wish_water_dino = "-Voglio cavalcare un dino marino!-I dinosauri nuotano?",
}
