-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Esta fila é da idade da pedra!-Abram outra bilheteria!-Vou virar fóssil aqui."
    .. "-Lotado demais. Tchau!",
  bubble_rides_full = "-Está tudo lotado!-Não cabe mais ninguém...-Mais assentos, por favor!-Vim de tão longe!",
  bubble_after_ride = "-De novo! De novo!-Melhor dia da vida!-Foi animal!-Estou de perna bamba!-Você viu aquilo?",
  bubble_restroom = "-Que alívio.-Foi por pouco!-Não fui eu!-Melhor esperar um pouco...",
  bubble_vip = "-Isso é que é chegada!-Para mim, só o melhor!-Fique com o troco!",
  bubble_chicken_seller = "-Galinha come peixe, né?-A pesca do dia!-Volto antes de o galo cantar!",
  bubble_fish_store = "-Fresquinho do lago!-Aquele escapou...-Fisgou alguma coisa!",
  bubble_keeper = "-Hora do rango, queridos!-Ainda tenho todos os dedos!-Quem quer peixe?",
  bubble_crocodile = "-Nhac!-Só quero um abraço.-Esse peixe é para mim?",
  bubble_wife = "-Sem peixe, sem janta!-Vai logo, querido.-Traga um bem grande!",
  bubble_husband = "-Sim, querida.-Eu já estava indo!-Volto antes de escurecer!",
  Dino = "-Roaar!-Já é hora do almoço?-Mais uma volta?-Ai, minhas patas!",

  bubble_wish_carousel = "-Queria um carrossel!-Só um brinquedo?",
  bubble_wish_wheel = "-Queria uma roda bem gigante!-Quero ver a ilha inteira!",
  bubble_wish_balloon = "-Queria tanto voar!-Tem balão por aqui?",
  bubble_wish_up_down = "-Quero subir e descer!-Quero frio na barriga!",
  bubble_wish_cinema = "-Um filminho cairia bem.-Tem cinema aqui?",
  bubble_wish_river = "-Que tal um passeio no rio?-Quero me molhar!",
  bubble_wish_hill_track = "-Dá para cruzar os morros?-Quero mais velocidade!",
  bubble_wish_water_dino = "-Quero montar um dino do mar!-Dinossauro sabe nadar?",
}
