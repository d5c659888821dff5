/*
 * Runs whole frames and checks the order of their steps, the limit on their length and what
 * happens when one throws. Callbacks and components write to a shared diary as their step comes
 * round, and its lines are then compared in order. The store is read from the saved values, so a
 * test sees only what was committed.
 */
#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/core/routine.h"
#include "engine/machine/store.h"
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Frame = EngineTest;
using Diary = std::vector<std::string>;

/// Notes its frames, which it takes in the given phase, and its end.
class Witness final : public Component {
 public:
  Witness(Diary& diary, std::string name, Phase phase) : _diary(diary), _name(std::move(name)), _phase(phase) {}

 private:
  void OnFirstRun() override { Bus().Send("First run"); }
  void OnFrame() override { _diary.push_back(_name); }
  void OnDestroy() override {
    _diary.emplace_back("destruction");
    // Each witness overwrites the same key, so the value that is saved names the one destroyed
    // last.
    TheStore().SetString("Last", _name);
  }
  Phase FramePhase() const override { return _phase; }

  Diary& _diary;
  std::string _name;
  Phase _phase;
};

TEST_F(Frame, TakesItsStepsInOrder) {
  Start("object 'Host' {}");
  Object& host = Named("Host");
  Diary diary;
  // Keeps just the pointer, which is enough because the steps are string literals and outlive the
  // callbacks.
  const auto note = [&diary](const char* step) { return [&diary, step] { diary.emplace_back(step); }; };
  After(&host, EndOfFrame{}, note("end of frame"));
  After(&host, EndOfFrame{}, [&host] { host.Destroy(); });
  // Added before the rule and still due after it, so the phase decides and not the order of
  // adding.
  host.Add<Witness>(diary, "follower", Phase::Followers);
  TweenScale(host, Vec3(2), 0).OnComplete(&host, note("tween"));
  After(&host, Seconds{0}, note("timer"));
  host.Add<Witness>(diary, "rule", Phase::Rules);
  Bus().Listen("First run", &host, note("first run"), Takes::NextFrame);

  Frames();
  // Two witnesses have their first run, hence two messages, and both are destroyed only after the
  // end of the frame was noted.
  EXPECT_THAT(diary, ElementsAre("first run", "first run", "rule", "timer", "tween", "follower", "end of frame",
                                 "destruction", "destruction"));
  EXPECT_EQ(save.values["Last"], StoredValue("rule")) << "the commit follows the destruction";
}

TEST_F(Frame, CountsForATenthOfASecondAtMost) {
  Start();
  engine->RunFrame(30);
  EXPECT_FLOAT_EQ(Time().Delta(), 0.1F);
  EXPECT_FLOAT_EQ(Time().RealDelta(), 0.1F);
}

TEST_F(Frame, ThatUsesAnEmptyHandleSaysWhereAndSavesNothing) {
  Start();
  After(Owner::None(), NextFrame{}, [] {
    // Written before the throw in the same frame, so neither that frame nor the engine's end may
    // commit it.
    TheStore().SetInt("Half", 1);
    Handle<Object>()->Destroy();
  });
  EXPECT_THAT([&] { Frames(); },
              ThrowsMessage<std::logic_error>(AllOf(HasSubstr("does not exist"), HasSubstr("Engine::RunFrame"))));
  engine.reset();
  EXPECT_FALSE(save.values.contains("Half"));
}

}  // namespace
}  // namespace cove
