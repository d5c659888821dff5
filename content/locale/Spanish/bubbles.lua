-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-¡Esta cola es prehistórica!-¡Abrid otra taquilla!-Me voy a fosilizar aquí."
    .. "-Cuánta gente. ¡Adiós!",
  bubble_rides_full = "-¡Está todo lleno!-No cabe nadie en las colas...-¡Más asientos, por favor!"
    .. "-¿Y para esto he venido?",
  bubble_after_ride = "-¡Otra vez! ¡Otra vez!-¡El mejor día de mi vida!-¡Ha sido bestial!"
    .. "-¡Me tiemblan las piernas!-¿Has visto eso?",
  bubble_restroom = "-Qué alivio.-¡Por los pelos!-¡Yo no he sido!-Mejor espera un poco...",
  bubble_vip = "-¡Esto sí que es llegar!-¡Para mí, solo lo mejor!-¡Quédate con el cambio!",
  bubble_chicken_seller = "-¿Las gallinas comen pescado?-¡La pesca del día!-¡Vuelvo antes que el gallo!",
  bubble_fish_store = "-¡Recién salido del lago!-Ese se me escapó...-¡Están picando!",
  bubble_keeper = "-¡A comer, tesoros!-¡Aún tengo todos los dedos!-¿Quién quiere un pez?",
  bubble_crocodile = "-¡Ñam!-Solo quiero un abrazo.-¿Ese pez es para mí?",
  bubble_wife = "-¡Sin pescado no hay cena!-Andando, cariño.-¡Trae uno bien gordo!",
  bubble_husband = "-Sí, cariño.-¡Si ya me iba!-¡Vuelvo antes de que anochezca!",
  Dino = "-¡Groar!-¿Ya es hora de comer?-¿Otra vuelta?-¡Uf, mis pobres patas!",

  bubble_wish_carousel = "-¡Quiero un carrusel!-¿Solo una atracción?",
  bubble_wish_wheel = "-¡Una noria sería genial!-¡Quiero ver toda la isla!",
  bubble_wish_balloon = "-¡Ojalá pudiera volar!-¿Hay globos por aquí?",
  bubble_wish_up_down = "-¡Quiero subir y bajar!-¡Algo que dé vértigo!",
  bubble_wish_cinema = "-Qué ganas de ver una peli.-¿Hay algún cine?",
  bubble_wish_river = "-¡Qué bien un paseo por el río!-¡Quiero empaparme!",
  bubble_wish_hill_track = "-¿Y si cruzamos las colinas?-¡Necesito más velocidad!",
  bubble_wish_water_dino = "-¡Quiero montar un dino marino!-¿Los dinosaurios nadan?",
}
