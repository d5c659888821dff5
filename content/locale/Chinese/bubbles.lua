-- What is said in the park. Each variant follows a "-", so none may hold a hyphen of its own.
return {
  bubble_entrance_full = "-这队从侏罗纪排起的吧！-再开一个售票亭吧！-轮到我都成化石了。-太挤了，不玩了！",
  bubble_rides_full = "-每个项目都满了！-连排队的地方都没有……-多加点座位吧！-我可是大老远来的！",
  bubble_after_ride = "-再来一次！再来一次！-今天真是太开心了！-好玩得嗷嗷叫！-我的腿都软了！-你刚才看到了吗？",
  bubble_restroom = "-呼，舒服多了。-好险，赶上了！-真的不是我！-先别急着进去……",
  bubble_vip = "-这出场，真有排面！-我只要最好的！-零钱不用找了！",
  bubble_chicken_seller = "-鸡也吃鱼的，对吧？-今天刚捞的鲜货！-咯咯哒，马上回来！",
  bubble_fish_store = "-湖里刚钓上来的！-唉，让它给跑了……-有鱼上钩啦！",
  bubble_keeper = "-宝贝们，开饭啦！-十根手指都还在！-谁想吃鱼呀？",
  bubble_crocodile = "-啊呜，咬一口！-人家只想抱一抱。-那条鱼是给我的吗？",
  bubble_wife = "-没有鱼就没晚饭！-快去吧，老头子。-带条大的回来！",
  bubble_husband = "-遵命，老婆大人。-我正要去呢！-天黑前准回来！",
  Dino = "-嗷呜，嗷呜！-还没到饭点吗？-要不再走一圈？-哎哟，我的脚呀！",

  bubble_wish_carousel = "-好想坐旋转木马！-只有一个项目吗？",
  bubble_wish_wheel = "-有摩天轮就好了！-我想看看整座岛！",
  bubble_wish_balloon = "-要是能飞就好了！-这里有热气球吗？",
  bubble_wish_up_down = "-我想玩跳楼机！-来点忽上忽下的吧！",
  bubble_wish_cinema = "-有点想看电影了。-这里有电影院吗？",
  bubble_wish_river = "-真想去玩漂流！-我想溅一身水！",
  bubble_wish_hill_track = "-能坐车翻山越岭吗？-我还想再快一点！",
  bubble_wish_water_dino = "-我想骑海里的恐龙！-恐龙会游泳吗？",
}
