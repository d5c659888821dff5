/*
 * Runs a table of amounts through ConvertToFormatCurrency and compares the exact text, in which
 * 123.456 keeps a decimal point while 1500 turns into "1,5 k" with a comma.
 */
#include "debug/debug_tools.h"

#include "support/engine_test.h"

namespace cove {
namespace {

using OlderMoneyText = EngineTest;

TEST_F(OlderMoneyText, KeepsFiveCharactersAndDropsTrailingZeros) {
  Start();
  const std::pair<double, std::string_view> cases[] = {{3.14159, "3.14"}, {123.456, "123.4"}, {1000, "1 k"},
                                                       {1500, "1,5 k"},   {100000, "100 k"},  {12345678, "12,34 M"}};
  for (const auto& [money, text] : cases) EXPECT_EQ(ForFastTest::ConvertToFormatCurrency(money), text) << money;
}

}  // namespace
}  // namespace cove
