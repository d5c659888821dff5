-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-この列、ジュラ紀から？-窓口を増やしてよ！-待ってたら化石になっちゃう-混みすぎ。帰ろうっと！",
  bubble_rides_full = "-どれも満員だよ！-並ぶ場所もないなんて…-もっと席を増やして！-せっかく来たのに！",
  bubble_after_ride = "-もう一回！もう一回！-今日は最高の一日！-ガオーッと大興奮！-足がガクガクだよ！-ねえ、今の見た？",
  bubble_restroom = "-ふう、すっきりした-ぎりぎりセーフ！-わたしじゃないよ！-今は入らないほうが…",
  bubble_vip = "-なんて優雅な到着！-一流のものだけ頼むよ！-おつりは取っておいて！",
  bubble_chicken_seller = "-ニワトリって魚も食べる？-本日のとれたてだ！-コケッと行ってくるよ！",
  bubble_fish_store = "-湖でとれたてだよ！-あぁ、逃げられた…-おっ、かかったぞ！",
  bubble_keeper = "-みんな、ごはんだよ！-指はまだ全部あるぞ！-お魚ほしい子は？",
  bubble_crocodile = "-ガブッといくよ！-ハグしたいだけ…-その魚、ぼくの？",
  bubble_wife = "-魚がなきゃ夕飯ぬきよ！-あなた、いってらっしゃい-大物をお願いね！",
  bubble_husband = "-はいはい、ただいま-今行くところだよ！-日暮れまでには戻るよ！",
  Dino = "-ガオオオーッ！-お昼ごはん、まだ？-もう一周する？-ふう、足がくたくた！",

  bubble_wish_carousel = "-くるくる回りたいな！-乗り物、ひとつだけ？",
  bubble_wish_wheel = "-観覧車があったらなあ！-島じゅうを見渡したい！",
  bubble_wish_balloon = "-空を飛んでみたいな！-気球はないのかな？",
  bubble_wish_up_down = "-上がって落ちたい！-フワッとするのがいい！",
  bubble_wish_cinema = "-映画でも見たいなあ-映画館はあるのかな？",
  bubble_wish_river = "-川下りがしたいな！-水しぶきを浴びたい！",
  bubble_wish_hill_track = "-山を駆け抜けたいな！-もっとスピードを！",
  bubble_wish_water_dino = "-海の恐竜に乗りたい！-恐竜って泳げるの？",
}
