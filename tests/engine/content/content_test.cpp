/*
 * Starts the engine on small pieces of Lua content and checks both what they become and what is
 * said when they are wrong. Two asset and component types declare fields of many kinds, so that
 * the loader has something to fill, look up, check and run. Faults are read as text through
 * StartFault, and two tests call RunLuaStage directly, to set its time limit and to change the
 * locale around it.
 */
#include <cstdlib>
#include <filesystem>

#include <locale.h>
#include <unistd.h>

#include "engine/content/lua_stage.h"
#include "engine/scene/action_list.h"
#include "engine/scene/prefab.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::HasSubstr;

// The gap in the values makes a loader that took a name's place in the list for its value fail.
enum class Mood { Calm, WILD = 5 };

struct Prices final : Asset {
  void Describe(Fields& fields) override { fields.Required("steps", steps); }
  std::vector<int> steps;
};

struct Stall final : Component {
  void Describe(Fields& fields) override {
    fields("stock", stock);
    fields("mood", mood);
    fields("sign", sign);
    fields("prices", prices);
    fields("food", food);
    fields("onSale", onSale);
  }
  void Offer(Operations& operations) override {
    operations.With<int>("Restock", [this](int amount) { stock += amount; });
  }
  // Runs on content that has the right types but may still make no sense, such as a stock of -1.
  void Check(const ContentCheck& check) const override { check.Expect(stock >= 0, "the stock is negative"); }

  int stock = 3;
  Mood mood = Mood::Calm;
  Handle<Object> sign;
  const Prices* prices = nullptr;
  Prefab food;
  ActionList onSale;
};

class ContentLoading : public EngineTest {
 protected:
  ContentLoading() {
    registry.Add<Stall>("Stall");
    registry.Add<Prices>("Prices");
    files["data/prices.lua"] = "return { cheap = Prices { steps = { 1, 2 } } }";
  }
};

TEST_F(ContentLoading, FillsFieldsAndFindsTheNearestObjectOfAName) {
  // Lists may hold `false` and further lists: the Counter sits two lists deep and still ends up as
  // a child of B.
  Start(R"(object 'Sign' {},
    object 'A' { Stall { mood = 'WILD', prices = 'prices/cheap' } },
    object 'B' { object 'Sign' {}, false, { { object 'Counter' { Stall {
      sign = 'Sign', prices = require('data.prices').cheap,
      onSale = { action('Sign', 'SetActive', false), action('A', 'Restock', 4) } } } } } })");
  const Stall& a = Named<Stall>("A");
  const Stall& counter = Named<Stall>("Counter");
  EXPECT_EQ(a.mood, Mood::WILD);
  // There is a Sign at the top as well; the one beside the Counter wins because it is nearer.
  EXPECT_EQ(counter.sign, &Named("B/Sign"));
  // A path in quotes and a value got by `require` lead to one and the same asset, not to two equal
  // copies.
  EXPECT_EQ(counter.prices, a.prices);
  counter.onSale.Run();
  EXPECT_FALSE(Named("B/Sign").IsActive());
  // The default stock of 3 and the 4 that the Counter's action restocks.
  EXPECT_EQ(a.stock, 7);
}

TEST_F(ContentLoading, AFaultNamesTheFileThePlaceAndWhatIsWrong) {
  EXPECT_EQ(StartFault("object 'A' { object 'B' {\n Stall { stock = 'x' } } }"),
            R"(scenes/test.lua:2: Scene > "A" > "B" > Stall > stock: expected a whole number, found the text "x")");

  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Stal {}", "unknown name \"Stal\""},
      {"Stall { stok = 1 }", "unknown field \"stok\""},
      {"Stall { stock = 1.5 }", "expected a whole number"},
      {"Stall { stock = -1 }", "the stock is negative"},
      {"Stall { mood = 'Sad' }", "expected one of Calm, WILD"},
      {"Stall { sign = 'Nowhere' }", "there is no object \"Nowhere\""},
      {"Stall { prices = 'dear' }", "there is no \"data/dear\""},
      {"Stall { prices = Prices {} }", "the field \"steps\" is missing"},
      {"Stall { food = 'pie' }", "there is no template"},
      {"Stall { food = object 'Pie' { Stall { stock = -1 } } }", "the stock is negative"},
      {"Stall { onSale = action('.', 'Close') }", "offers no operation \"Close\""},
      {"Stall { stock = function() end }", "a function stands where only data may"},
      {"Stall {}, nil, Stall {}", "item 2 of a list is nil"},
      {"position = { 1, 2 }", "a list of 3 numbers"},
      {"io.open('x')", "unknown name \"io\""},
      {"(function() leak = 1 end)()", "\"leak\" is not declared"},
      {"require 'lib.absent'", "there is no file lib/absent.lua"},
      {"{{", "expected"},
  };
  for (const auto& [contents, fault] : cases) {
    const std::string message = StartFault(fmt::format("object 'A' {{ {} }}", contents));
    EXPECT_THAT(message, HasSubstr("scenes/test.lua:1")) << contents;
    EXPECT_THAT(message, HasSubstr(fault)) << contents;
  }
}

TEST_F(ContentLoading, StopsAFileThatRunsForEverAtItsLine) {
  using testing::ThrowsMessage;
  // Returns a callable that owns its files, since ThrowsMessage has to make the call itself to
  // catch what it throws.
  const auto run = [](ContentFiles files) {
    return [files = std::move(files)] {
      TableStore tables;
      RunLuaStage(files, {}, false, tables, std::chrono::milliseconds(50));
    };
  };
  EXPECT_THAT(run({{"data/forever.lua", "local n = 0\nwhile true do n = n + 1 end\nreturn {}"}}),
              ThrowsMessage<ContentError>(HasSubstr("data/forever.lua:2: it has run for longer than 0.05 s")));
  EXPECT_THAT(run({{"lib/spin.lua", "\nrepeat until false"}, {"data/user.lua", "return require 'lib.spin'"}}),
              ThrowsMessage<ContentError>(HasSubstr("lib/spin.lua:2: it has run for longer than 0.05 s; does it "
                                                    "loop for ever? (while reading data/user.lua)")));
}

/// A locale that writes 1.5 as "1,5", made for the test in `folder`; false where the system cannot make one.
bool UseCommaLocale(const std::filesystem::path& folder) {
  constexpr const char* kName = "de_DE.UTF-8";
  std::filesystem::create_directories(folder);
  const std::string make = fmt::format("localedef -i de_DE -f UTF-8 '{}' >/dev/null 2>&1", (folder / kName).string());
  // Leaves before the environment is touched, so that a failure here has nothing to undo but the
  // folder.
  if (std::system(make.c_str()) != 0) return false;
  // The C library looks in LOCPATH while it loads a locale, so this has to come before setlocale.
  setenv("LOCPATH", folder.c_str(), 1);
  return setlocale(LC_ALL, kName) != nullptr;
}

TEST(LuaStage, WritesAndReadsNumbersAlikeWhateverTheProcesssLocale) {
  // The process number keeps test programs that run at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("cove-locale-{}", getpid());
  const bool hasComma = UseCommaLocale(folder);
  TableStore tables;
  const Content::Resources resources = RunLuaStage(
      {{"data/numbers.lua", "return { written = tostring(1.5) .. string.format(' %.2f', 0.25), read = 0.5 + '1.25' }"}},
      {}, false, tables);
  // The locale belongs to the whole process, so it is put back before the skip or a failed check
  // can leave the test.
  setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  std::filesystem::remove_all(folder);
  if (!hasComma) GTEST_SKIP() << "no locale with a decimal comma can be made here";

  EXPECT_EQ(*std::get<const std::string*>(resources.at("data/numbers/written")), "1.5 0.25");
  // Lua turns the text '1.25' into a number for the sum, which would fail if it looked for a
  // decimal comma.
  EXPECT_EQ(std::get<double>(resources.at("data/numbers/read")), 1.75);
}

TEST_F(ContentLoading, ChecksTemplatesThatNothingUsesYet) {
  // A stock of `true` is of the wrong type, and the scene is empty, so only a check of all
  // templates can find it.
  files["prefabs/pie.lua"] = "return object 'Pie' { Stall { stock = true } }";
  EXPECT_THAT(StartFault(""), HasSubstr("prefabs/pie.lua:1"));
}

}  // namespace
}  // namespace cove
