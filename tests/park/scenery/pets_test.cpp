/*
 * Announces epic figures to a ride's paddock and checks which of them appear, where they stand and
 * how they walk. StartPaddock writes the pet prefabs and the lanes, then starts the park with the
 * control and fields the test names. Announce sends the message of a ride, and Pets reads the
 * outcome from the children of "Pet Parent". A test must start the paddock before it announces
 * anything, since the control does the listening.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/pointer/box_collider.h"
#include "park/scenery/pet_way_control.h"
#include "support/park_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The wheel's paddock has two free lanes, at x = 10 and 20, and a "Nook" at x = 30. Each runs from node 0 to z = 2.
class PetsTest : public ParkTest {
 protected:
  void StartPaddock(std::string_view control = "PetWayControl", std::string_view fields = "") {
    // All pets share one controller in which the parameter "animation" chooses the state, 0 for
    // "Rest" and 1 for "Walk". The state therefore tells whether a pet is moving.
    files["prefabs/pets.lua"] = R"(
      local controller = AnimatorController {
        state "Rest" {}, state "Walk" {},
        transition { to = "Rest", when = { animation = 0 } }, transition { to = "Walk", when = { animation = 1 } },
      }
      local pets = {}
      for _, name in ipairs { "Dodo", "Frog", "Sloth", "Turtle", "CrocodileA", "GorillaA" } do
        pets[name] = object(name) { Animator { controller = controller } }
      end
      return pets)";
    files["lib/lanes.lua"] = R"(
      return each({ "Lane 1", "Lane 2", "Nook" }, function(name, index)
        local way = (require "lib.graph").new { home = 0 }
        way:line { way:node("home", { 0, 0, 0 }), way:node("away", { 0, 0, 2 }) }
        return object(name .. " place") { position = { 10 * index, 0, 0 }, way:object(name) }
      end))";
    // Only the two lanes are listed as free. "Nook" exists in the scene but is unused unless the
    // extra fields name it.
    StartPark(fmt::format(R"((require "lib.lanes"), object "Paddock" {{
      {} {{ constructionType = "WHEEL", graphs = {{ "Lane 1", "Lane 2" }}, delayPernode = 0.5, {} }} }})",
                          control, fields));
    Frames(2);
  }
  static void Announce(std::string_view name, ConstructionType ride = ConstructionType::WHEEL) {
    Bus().Send(MessageName::SpawnEpic(ride), EpicSpawn{ride, {}, Prefab::Named(fmt::format("pets/{}", name))});
  }
  /// Each pet as its name and the x of its lane.
  static std::vector<std::pair<std::string, float>> Pets() {
    std::vector<std::pair<std::string, float>> pets;
    for (const Object* pet : Named("Pet Parent").Children()) pets.emplace_back(pet->Name(), pet->Position().x);
    return pets;
  }
};

TEST_F(PetsTest, EachFigureComesOnceAndOnlyWhileALaneIsFree) {
  StartPaddock();
  // Meant for another ride, so the paddock ignores it. Had it answered, the sloth would hold the
  // first lane.
  Announce("Sloth", ConstructionType::BALLOON);
  // The second dodo is a duplicate. The frog takes the last lane, so the sloth finds none.
  for (const char* name : {"Dodo", "Dodo", "Frog", "Sloth", "Frog"}) Announce(name);
  EXPECT_THAT(Pets(), ElementsAre(testing::Key("Dodo"), testing::Key("Frog")));
  // Compared without order, as which pet gets which lane is left open.
  EXPECT_THAT(Pets(), UnorderedElementsAre(testing::Pair(testing::_, 10), testing::Pair(testing::_, 20)));
}

TEST_F(PetsTest, APetWaitsASecondAndThenWalksAndRestsForGoodThoughOrdersNameNodeZero) {
  StartPaddock();
  Announce("Dodo");
  const Object& pet = Named("Dodo");
  const auto isAt = [&](float z, std::string_view state) {
    return std::abs(pet.Position().z - z) < 0.3F && pet.Get<Animator>()->CurrentState() == state;
  };
  Wait(0.9);
  EXPECT_EQ(pet.Position().z, 0);
  // Ten times there and back. The way home leads to node 0, so a pet that took 0 for "no target"
  // would stay at z = 2 and fail in the first round.
  for (int round = 0; round < 10; ++round) {
    for (const float end : {2.0F, 0.0F}) {
      // The middle of the lane is checked first, so that a pet cannot pass by standing at an end.
      ASSERT_TRUE(WaitUntil([&] { return isAt(1, "Walk"); })) << round;
      ASSERT_TRUE(WaitUntil([&] { return isAt(end, "Rest"); })) << round;
    }
  }
}

TEST_F(PetsTest, AFavouriteHasItsOwnPlaceAndSizeAndTakesNoLane) {
  const std::tuple<const char*, const char*, const char*, float, bool> cases[] = {
      {"WaterDinoPetWay", "graphTurtle", "Turtle", 17, true},
      {"WaterRollerPetWay", "crocodilePos", "CrocodileA", 20, false},
      {"RollerPetWay", "gorillaPos", "GorillaA", 15, false}};
  for (const auto& [control, field, favourite, scale, walks] : cases) {
    SCOPED_TRACE(favourite);
    StartPaddock(control, fmt::format("{} = 'Nook'", field));
    for (const char* name : {"Dodo", favourite, "Frog", "Sloth", favourite}) Announce(name);
    // Two ordinary pets appear beside the favourite, which shows that it uses neither lane. The
    // sloth is again one too many, and the second favourite is ignored.
    EXPECT_THAT(Pets(), ElementsAre(testing::Key("Dodo"), testing::Pair(favourite, 30), testing::Key("Frog")));
    const Object& pet = Named(favourite);
    EXPECT_EQ(pet.LocalScale(), Vec3(scale));
    // The turtle is given a graph and walks along it. The other two are given a mere place, so the
    // wait runs its full 20 seconds and returns false.
    EXPECT_EQ(WaitUntil([&] { return pet.Position().z > 1; }, 20), walks);
  }
}

TEST_F(PetsTest, TheStatueStandsFromTheSecondIsland) {
  for (const int island : {1, 2}) {
    engine.reset();
    // Set before StartPark, so that the new park starts with this island count.
    save.values["CurrentAmountIsland"] = island;
    StartPark(R"(object "Statue" { PetModel {}, BoxCollider { size = 1 }, object "Group" {} })");
    Frames(2);
    EXPECT_EQ(Named("Group").IsActive(), island == 2);
    // The collider is switched together with the figure, so a hidden statue takes no clicks.
    EXPECT_EQ(Named<BoxCollider>("Statue").IsEnabled(), island == 2);
  }
}

}  // namespace
}  // namespace cove
