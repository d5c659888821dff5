-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Ta kolejka stoi od jury!-Otwórzcie drugą kasę!-Zaraz tu skamienieję.-Za duży tłok. Pa!",
  bubble_rides_full = "-Wszędzie pełno!-Nawet w kolejce brak miejsc...-Więcej miejsc, proszę!-Taki kawał drogi na nic!",
  bubble_after_ride = "-Jeszcze raz!-Najlepszy dzień w życiu!-Ale dinojazda!-Mam nogi jak z waty!-Widzieliście to?",
  bubble_restroom = "-Od razu lepiej.-W samą porę!-To nie ja!-Lepiej chwilę odczekać...",
  bubble_vip = "-To się nazywa wejście!-Dla mnie tylko to, co najlepsze!-Reszty nie trzeba!",
  bubble_chicken_seller = "-Kury jedzą ryby, prawda?-Połów dnia!-Wracam, nim kur zapieje!",
  bubble_fish_store = "-Prosto z jeziora!-Ech, zerwała się...-Coś bierze!",
  bubble_keeper = "-Obiad idzie, skarby!-Wciąż mam wszystkie palce!-Komu rybkę?",
  bubble_crocodile = "-Kłap!-Chcę się tylko przytulić.-Ta rybka to dla mnie?",
  bubble_wife = "-Bez ryby nie ma obiadu!-No idź, kochanie.-Przynieś dużą!",
  bubble_husband = "-Tak, kochanie.-Właśnie miałem iść!-Wrócę przed zmrokiem!",
  Dino = "-Wrrr!-Kiedy obiad?-Jeszcze kółko?-Och, moje łapy!",

  bubble_wish_carousel = "-Chcę na karuzelę!-Tylko jedna atrakcja?",
  bubble_wish_wheel = "-Przydałby się diabelski młyn!-Chcę zobaczyć całą wyspę!",
  bubble_wish_balloon = "-Ach, gdyby tak latać!-Są tu jakieś balony?",
  bubble_wish_up_down = "-Chcę w górę i w dół!-Niech mną podrzuci!",
  bubble_wish_cinema = "-Mam ochotę na film.-Jest tu kino?",
  bubble_wish_river = "-Marzy mi się spływ!-Niech mnie ochlapie!",
  bubble_wish_hill_track = "-Pojeździmy po górach?-Chcę szybciej!",
  bubble_wish_water_dino = "-Chcę dosiąść morskiego dino!-Czy dinozaury pływają?",
}
