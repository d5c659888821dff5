/*
 * Checks the short-lived effects: cooldown rings, money texts, pooled puffs, speech bubbles and
 * emotions. One scene holds the pools and the managers, and a test asks a manager, a component or
 * the pool for an effect and then lets time pass. Pooled objects are switched off rather than
 * destroyed, so tests may keep a reference and ask whether it is active. The same object can come
 * back for a new use, and nothing left over from the old use may touch it.
 */
#include "engine/pool/object_pool.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "presentation/bubbles/emotion_manager.h"
#include "presentation/cooldown_ui.h"
#include "presentation/money_effect.h"
#include "presentation/register.h"
#include "support/state_test.h"

namespace cove {
namespace {

class Effects : public StateTest {
 protected:
  Effects() {
    RegisterPresentation(registry);
    // The text is split at its dash. What stands before the first dash is never said, so 'Dino'
    // has the one variant " Big roar", with its leading space, and 'Mute' has none.
    files["locale/English/test.lua"] = "return { Dino = 'unsaid- Big roar', Mute = 'no variants' }";
    // Puff and Visitor have pools of size 1, so that a take after a return hands out the same
    // object again.
    StartPark(R"(
      object 'Pools' { ObjectPool { pools = {
        { name = 'moneyText', prefab = object 'Money' { Rect {}, Text {}, MoneyEffect {} } },
        { name = 'Puff', size = 1, fixed = true, prefab = object 'Puff' { ReturnPoolAfterSecond { delaySecond = 2 } } },
        { name = 'Visitor', size = 1, prefab = object 'Visitor' {} },
        { name = 'Happy', prefab = object 'Happy' { PositionConstraint {}, PositionConstrain {} } },
        { name = 'BubbleText', prefab = object 'Bubble' {
          Rect {}, Image {}, BubbleText { text = 'Line', bgImage = '.' }, object 'Line' { Rect {}, Text {} } } } } } },
      object 'Managers' { BubbleTextManager {}, EmotionManager { offSetY = 3 } },
      object 'Guest' {},
      object 'Ring' { Rect {}, Image {}, CooldownUI { cooldownImage = '.', backgroundImage = 'Back' },
                      object 'Back' { Rect {}, Image {} } })");
    Frames();
  }
};

TEST_F(Effects, ARingCallsBackUnlessASpeedChangeRetimesIt) {
  auto& ring = Named<CooldownUI>("Ring");
  int callbacks = 0;
  ring.ActivateAndCoolDown(1, 2, [&] { ++callbacks; });
  Wait(2);
  EXPECT_EQ(callbacks, 1);

  ring.ActivateAndCoolDown(1, 20, [&] { ++callbacks; });
  Wait(10);
  // The speed changes halfway through a cooldown of 20 seconds. The ring goes on for at least 4.9
  // seconds more, then ends and hides without its callback, so the count stays at 1.
  ring.OnBoostSpeed(10);
  Wait(4.9);
  EXPECT_TRUE(ring.IsCooldowning());
  Wait(20);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Named<Image>("Ring").Alpha(), 0);
}

TEST_F(Effects, AMoneyTextRisesAndReturnsToItsPool) {
  MoneyEffect::Show({0, 6, 0}, 1234.5);
  const Object& money = Named("Money");
  EXPECT_EQ(money.Get<Text>()->GetText(), "+1.23k");
  Wait(1.4);
  // In 1.4 seconds the text has risen 15 units from its start at 6; by 1.6 it is back in its pool.
  EXPECT_NEAR(money.Position().y, 21, 0.1);
  Wait(0.2);
  EXPECT_FALSE(money.IsActive());
}

TEST_F(Effects, AnEarlierUseDoesNotCutALaterOneShort) {
  Object& puff = *ObjectPool::Take("Puff", Vec3(0));
  Wait(1.5);
  ObjectPool::Return(puff);
  // The test means nothing unless the second use gets the very same object.
  ASSERT_EQ(ObjectPool::Take("Puff", Vec3(0)), &puff);
  // The first use's two seconds run out during this wait, 0.5 seconds into the second use. The
  // puff must outlast that and go 2 seconds after its own start.
  Wait(1.5);
  EXPECT_TRUE(puff.IsActive());
  Wait(1);
  EXPECT_FALSE(puff.IsActive());
}

TEST_F(Effects, ABubbleTypesAVariantFollowsTheSpeakerAndGoes) {
  BubbleTextManager::instance->PrepareData(&Named("Guest"), "Mute");
  // A key without variants puts up no bubble at all.
  EXPECT_EQ(TheWorld().Find("Bubble"), nullptr);

  BubbleTextManager::instance->ActiveDinoBubble(&Named("Guest"));
  Named("Guest").SetPosition({5, 0, 5});
  Wait(0.2);
  // The text is typed out letter by letter: four characters stand after 0.2 seconds, and all nine
  // by 1.8.
  EXPECT_EQ(Named<Text>("Line").GetText(), " Big");
  Wait(1.6);
  EXPECT_EQ(Named<Text>("Line").GetText(), " Big roar");
  EXPECT_EQ(Named("Bubble").Position(), Vec3(5, 0, 5));
  Wait(0.3);
  EXPECT_FALSE(Named("Bubble").IsActive());
}

TEST_F(Effects, AnEmotionFollowsItsGuestForTenSeconds) {
  Named<EmotionManager>("Managers").ShowEmotion(&Named("Guest"), EmotionType::Happy);
  Named("Guest").SetPosition({5, 0, 5});
  Wait(9.9);
  // The guest's new place plus the manager's offSetY of 3.
  EXPECT_EQ(Named("Happy").Position(), Vec3(5, 3, 5));
  Wait(0.2);
  EXPECT_FALSE(Named("Happy").IsActive());
}

TEST_F(Effects, AnEmotionEndsWhenItsGuestReturnsToThePool) {
  Object& guest = *ObjectPool::Take("Visitor", {});
  Named<EmotionManager>("Managers").ShowEmotion(&guest, EmotionType::Happy);
  Wait(1);
  ObjectPool::Return(guest);
  // The guest is active again before a frame has run, so its being active cannot tell the emotion
  // that the earlier visit is over. The emotion must still end at once and not pass to the new
  // visitor.
  ASSERT_EQ(ObjectPool::Take("Visitor", {}), &guest);
  Frames();
  EXPECT_FALSE(Named("Happy").IsActive());
}

}  // namespace
}  // namespace cove
