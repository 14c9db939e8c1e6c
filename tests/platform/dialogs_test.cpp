// The dialog filter conversion that every open and save dialog relies on.
#include <gtest/gtest.h>

#include "platform/dialogs.h"

TEST(DialogFilter, ConvertsPairsToQtFilters) {
  struct Case { const char* in; QStringList out; };
  const Case cases[] = {
      {"Text files (*.txt)|*.txt", {"Text files (*.txt)"}},
      {"All|*.*|Rich|*.rtf;*.doc", {"All (*.*)", "Rich (*.rtf *.doc)"}},
      {"", {}},
      {"Dangling|", {"Dangling ()"}},
      {"Odd", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DialogFilterToQt(c.in), c.out) << c.in;
}
