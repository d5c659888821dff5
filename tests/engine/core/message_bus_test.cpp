/*
 * Sends messages to listeners that each add a letter to one log, so that the log shows who was
 * called and in what order. Changes to the bus take hold at once or are queued until Step, and the
 * tests mix the two with removals, dead listeners and handlers that change the bus. The last test
 * does the same for a Reactive value.
 */
#include "engine/core/message_bus.h"

#include "engine/core/signal.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;

struct Ear : Tracked {
  Ear(std::string& sharedLog, char ownMark) : log(sharedLog), mark(ownMark) {}
  void Hear() { log += mark; }
  void HearNumber(int number) { log += std::to_string(number); }

  std::string& log;
  char mark;
};

class Messages : public testing::Test {
 protected:
  std::string Heard() {
    log.clear();
    bus.Send("Ping");
    return log;
  }

  MessageBus bus;
  std::string log;
  // These hold a reference to `log`, which therefore has to be declared above them.
  Ear a{log, 'a'}, b{log, 'b'}, c{log, 'c'};
};

TEST_F(Messages, DeferredChangesWaitForTheStepAndApplyLastFirst) {
  bus.Listen("Ping", &a, &Ear::Hear, Takes::NextFrame);
  bus.Listen("Ping", &b, &Ear::Hear, Takes::NextFrame);
  bus.Listen("Ping", &c, &Ear::Hear, Takes::Now);
  EXPECT_EQ(Heard(), "c");
  bus.Step();
  // The queued additions are taken from the last to the first, so b goes in before a, behind c.
  EXPECT_EQ(Heard(), "cba");

  bus.Listen("Ping", &c, &Ear::Hear, Takes::NextFrame);
  bus.Unlisten("Ping", &c, &Ear::Hear, Takes::NextFrame);
  EXPECT_EQ(Heard(), "cba");
  bus.Step();
  // The removal takes out the old c, which leaves "ba", and the addition then puts a new one at
  // the end.
  EXPECT_EQ(Heard(), "bac") << "removals come before additions";
}

TEST_F(Messages, AHandlerAddedTwiceRunsTwiceAndARemovalDropsOne) {
  bus.Listen("Ping", &a, &Ear::Hear, Takes::Now);
  bus.Listen("Ping", &a, &Ear::Hear, Takes::Now);
  // Removing a handler that was never added changes nothing.
  bus.Unlisten("Ping", &b, &Ear::Hear, Takes::Now);
  EXPECT_EQ(Heard(), "aa");
  bus.Unlisten("Ping", &a, &Ear::Hear, Takes::Now);
  EXPECT_EQ(Heard(), "a");
}

TEST_F(Messages, ADeadListenerIsNotCalledThoughItsRemovalIsStillQueued) {
  {
    Ear gone(log, 'x');
    bus.Listen("Ping", &gone, &Ear::Hear, Takes::Now);
    bus.Unlisten("Ping", &gone, &Ear::Hear, Takes::NextFrame);
  }
  EXPECT_EQ(Heard(), "");
}

TEST_F(Messages, AHandlerMayClearTheBusAndListenAnew) {
  // Once the bus is cleared, the send under way reaches neither a nor the new c, and the queued b
  // is dropped as well.
  const auto reset = [this] {
    bus.Clear();
    bus.Listen("Ping", &c, &Ear::Hear, Takes::Now);
  };
  bus.Listen("Ping", Owner::None(), reset, Takes::Now);
  bus.Listen("Ping", &a, &Ear::Hear, Takes::Now);
  bus.Listen("Ping", &b, &Ear::Hear, Takes::NextFrame);
  EXPECT_EQ(Heard(), "");
  bus.Step();
  EXPECT_EQ(Heard(), "c");
}

TEST_F(Messages, APayloadOfTheWrongTypeIsLoggedAndNotDelivered) {
  const LogRecorder errors;
  bus.Listen("Count", &a, &Ear::HearNumber, Takes::Now);
  bus.Send("Count", 7);
  bus.Send("Count", 2.5F);
  EXPECT_EQ(log, "7");
  EXPECT_EQ(errors.Lines().size(), 1);
}

TEST(ReactiveValue, TellsItsValueAtOnceAndThenOnlyChanges) {
  Reactive<int> value(1);
  std::vector<int> seen;
  // Declared ahead of the call so that the handler can cancel it. Subscribe already runs the
  // handler with 1, before the handle is assigned.
  Subscription subscription;
  subscription = value.Subscribe(Owner::None(), [&](int now) {
    seen.push_back(now);
    if (now == 3) subscription.Cancel();
  });
  // The first 1 and the second 2 change nothing and go untold; 4 comes after the cancellation.
  for (const int next : {1, 2, 2, 3, 4}) value.Set(next);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace cove
