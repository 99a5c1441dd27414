// The names of a batch: a scenario's name from its file, outputs named with
// it, and the scenario files of a folder in name order.
#include "batchnames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BatchNames, ScenarioNameIsTheFileNameWithoutTxt) {
  struct Case { const char* file; const char* name; };
  const Case cases[] = {
      {"count.txt", "count"},
      {"tests/a.b.txt", "a.b"},
      {"C:\\runs\\Gate Time.TXT", "Gate Time"},
      {"runs/x.txt.txt", "x.txt"},
      {"run.scn", "run.scn"},
      {"dir.txt/plain", "plain"},
      {"caf\xC3\xA9/\xC3\xBC\xE2\x80\xA6.txt", "\xC3\xBC\xE2\x80\xA6"},
      {".txt", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(scenarioName(c.file), c.name) << c.file;
}

TEST(BatchNames, OutputsTakeTheScenariosName) {
  struct Case { const char* output; bool names; const char* made; };
  const Case cases[] = {
      {"out/{name}.csv", true, "out/count.csv"},
      {"{name}/{name}-plot.svg", true, "count/count-plot.svg"},
      {"plain.csv", false, "plain.csv"},
      {"{Name}.csv", false, "{Name}.csv"},    // the field is written in lower case
      {"{name.csv", false, "{name.csv"},
      {"{{name}}.json", true, "{count}.json"},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(namesTheScenario(c.output), c.names) << c.output;
    EXPECT_EQ(withScenarioName(c.output, "count"), c.made) << c.output;
  }
}

TEST(BatchNames, AFolderStandsForItsScenarioFilesInNameOrder) {
  const std::vector<std::string> names = {"b.txt", "notes.md", "A.TXT", "a.txt", "c.txt.bak", "B2.txt", "_x.txt",
                                          "a.txt~", "10.txt", "9.txt"};
  // Byte by byte with the ASCII letters' case folded (so '_' comes before
  // every letter), then byte by byte.
  const std::vector<std::string> inOrder = {"10.txt", "9.txt", "_x.txt", "A.TXT", "a.txt", "b.txt", "B2.txt"};
  struct Case { const char* folder; const char* before; };
  const Case cases[] = {
      {"runs", "runs/"},
      {"runs/", "runs/"},
      {"C:\\work\\runs", "C:\\work\\runs\\"},
      {"C:\\work\\runs\\", "C:\\work\\runs\\"},
      {"C:/work\\runs", "C:/work\\runs/"},
      {"D:", "D:"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& name : inOrder) expected.push_back(c.before + name);
    EXPECT_EQ(scenariosOfFolder(c.folder, names), expected) << c.folder;
  }
  EXPECT_TRUE(scenariosOfFolder("runs", {"a.md", "b"}).empty());
}
