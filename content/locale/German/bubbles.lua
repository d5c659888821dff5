-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-Hier steht man seit der Urzeit!-Macht noch eine Kasse auf!-Ich versteinere gleich."
    .. "-Zu voll. Tschüss!",
  bubble_rides_full = "-Alles besetzt!-Überall nur Schlangen...-Mehr Sitze, bitte!-Und dafür der weite Weg?",
  bubble_after_ride = "-Noch mal! Noch mal!-Der beste Tag überhaupt!-Das war saurierstark!-Ich hab Puddingknie!"
    .. "-Hast du das gesehen?",
  bubble_restroom = "-Viel besser.-Das war knapp!-Ich war’s nicht!-Erst mal lüften...",
  bubble_vip = "-Was für ein Auftritt!-Für mich nur das Beste!-Stimmt so!",
  bubble_chicken_seller = "-Hühner mögen doch Fisch?-Der Fang des Tages!-Da lachen ja die Hühner!",
  bubble_fish_store = "-Frisch aus dem See!-Der ist mir entwischt...-Da beißt einer an!",
  bubble_keeper = "-Essen kommt, ihr Lieben!-Noch alle Finger dran!-Wer will einen Fisch?",
  bubble_crocodile = "-Schnapp!-Ich will nur kuscheln.-Ist der Fisch für mich?",
  bubble_wife = "-Kein Fisch, kein Essen!-Ab mit dir, Schatz.-Bring einen dicken mit!",
  bubble_husband = "-Ja, Schatz.-Wollte gerade los!-Bin vor Abend zurück!",
  Dino = "-Roaar!-Gibt’s schon Essen?-Noch eine Runde?-Puh, meine armen Füße!",

  bubble_wish_carousel = "-Ein Karussell wäre toll!-Nur eine Attraktion?",
  bubble_wish_wheel = "-Ein Riesenrad wäre schön!-Ich will die ganze Insel sehen!",
  bubble_wish_balloon = "-Ich würde so gern fliegen!-Gibt’s hier Ballons?",
  bubble_wish_up_down = "-Ich will rauf und runter!-Was mit Bauchkribbeln, bitte!",
  bubble_wish_cinema = "-Jetzt ein Film, das wär’s.-Gibt’s hier ein Kino?",
  bubble_wish_river = "-Eine Flussfahrt wäre schön!-Ich will nass werden!",
  bubble_wish_hill_track = "-Geht’s auch über die Berge?-Ich brauche mehr Tempo!",
  bubble_wish_water_dino = "-Ich will einen Seesaurier reiten!-Können Dinos schwimmen?",
}
