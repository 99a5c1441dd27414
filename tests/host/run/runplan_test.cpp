// The run plan's frame limit: a run may have MAX_FRAMES frames, one more is
// refused with the frame that would do.
#include "runplan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool plan(const std::vector<std::string>& statements, RunPlan& plan, InputError& error) {
  Options options;
  for (const std::string& s : statements) options.statements.push_back(OptionStatement{s, "--do '" + s + "'", true});
  return buildPlan(options, plan, error);
}

}  // namespace

TEST(RunPlan, FrameLimit) {
  struct Case { std::vector<std::string> statements; const char* message; };
  const Case cases[] = {
      {{"until 1000000s"}, ""},   // 10000000 frames of the default 100ms
      {{"until 1000000s", "frame 0.1s"}, ""},
      {{"until 1s", "frame 0.0000001s"}, ""},
      {{"until 1000000.1s"},
       "default frame: the run of 1000000.1s makes 10000001 frames of 0.1s (at most 10000000): "
       "give a frame of at least 0.10000001s (frame TIME or --frame TIME), or a shorter run"},
      {{"until 999999.95s"}, ""},   // the last of its 10000000 frames is at the end
      {{"until 1000000.1s", "frame 0.1s"},
       "--do 'frame 0.1s': the run of 1000000.1s makes 10000001 frames of 0.1s (at most 10000000): "
       "give a frame of at least 0.10000001s, or a shorter run"},
  };
  for (const Case& c : cases) {
    RunPlan p;
    InputError error;
    bool ok = plan(c.statements, p, error);
    EXPECT_EQ(ok, !*c.message) << c.statements[0] << ": " << error.text();
    EXPECT_EQ(ok ? "" : error.text(), c.message);
  }
}
