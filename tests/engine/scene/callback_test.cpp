/*
 * Checks that a callback keeps its captured state between calls and survives being replaced while
 * it runs.
 */
#include "engine/core/callback.h"

#include "support/game_test.h"

namespace tavi {
namespace {

using CallbackTest = GameTest;

TEST_F(CallbackTest, KeepsItsStateBetweenCallsAndWhileItReplacesItself) {
  std::string calls;
  Callback<> callback;
  callback = {this, [&, digit = std::string("1")]() mutable {
                // The third call empties the callback and then still uses digit, so the running
                // function must outlive the assignment. Calls four and five find it empty and do
                // nothing.
                if (digit == "3") callback = {};
                calls += digit[0]++;
              }};
  for (int i = 0; i < 5; ++i) callback();
  EXPECT_EQ(calls, "123");
}

}  // namespace
}  // namespace tavi
