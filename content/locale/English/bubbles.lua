-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-This line is prehistoric!-Open another booth!-I'll be a fossil by my turn.-Too crowded. Bye!",
  bubble_rides_full = "-Every ride is full!-No room in any queue...-More seats, please!-I came all this way!",
  bubble_after_ride = "-Again! Again!-Best day ever!-That was roarsome!-My legs are jelly!-Did you see that?",
  bubble_restroom = "-Much better.-Just in time!-It wasn't me!-Give it a minute...",
  bubble_vip = "-What a way to arrive!-Only the best for me!-Keep the change!",
  bubble_chicken_seller = "-Chickens eat fish, right?-Catch of the day!-Back in a cluck!",
  bubble_fish_store = "-Fresh from the lake!-That one got away...-Something's biting!",
  bubble_keeper = "-Dinner is coming, my dears!-Still got all my fingers!-Who wants a fish?",
  bubble_crocodile = "-Snap!-I only want a hug.-Is that fish for me?",
  bubble_wife = "-No fish, no dinner!-Off you go, dear.-Bring back a big one!",
  bubble_husband = "-Yes, dear.-I was just about to!-Back before sunset!",
  Dino = "-Rawr!-Is it lunch yet?-One more lap?-Phew, my poor feet!",

  bubble_wish_carousel = "-I'd love a carousel!-Only one ride?",
  bubble_wish_wheel = "-A big wheel would be lovely!-I want to see the whole island!",
  bubble_wish_balloon = "-I wish I could fly!-Any balloons round here?",
  bubble_wish_up_down = "-I want to go up and down!-Something bouncy, please!",
  bubble_wish_cinema = "-I could do with a movie.-Is there a cinema?",
  bubble_wish_river = "-A river trip would be nice!-I want to get splashed!",
  bubble_wish_hill_track = "-Can we ride over the hills?-I need more speed!",
  bubble_wish_water_dino = "-I want to ride a sea dino!-Do dinosaurs swim?",
}
