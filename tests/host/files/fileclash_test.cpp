// The check that no output of a run is an input or another output: each way
// of writing the same file is found, with a message that names both as the
// user wrote them; a name that cannot be resolved is refused.
#include "fileclash.h"

#include "fileidentity.h"
#include "filetestfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ClashCase {
  const char* name;
  std::vector<NamedFile> inputs, outputs;
  bool clash;
  FileFault fault;
};

TEST(FileClash, TheFirstClashNamesBothFiles) {
  std::string links = narrowOf(linksFolder());
  std::string file = links + "A Folder With A Long Name/The File Of The Test.text";
  std::string device = "//./" + narrowOf(fullPathOf(wideOf(file)));   // \\.\Z:\...
  std::string linked = links + "file link.text";
  std::string hard = links + "hard link.text";
  std::string model = links + "A Folder With A Long Name/Another File Of The Test.text";
  // A name of no file of this test's own: a look at a name of no file tries
  // to create it for a moment (fileidentity.h), which another test's look at
  // the same name, at once, would find.
  std::string absent = links + "A Folder With A Long Name/Not Written By The Clash Test.text";
  std::vector<NamedFile> inputs = {{file, "the scenario file"}, {model, "the model"}};
  const ClashCase cases[] = {
      {"distinct files", inputs, {{links + "x.csv", "--csv x.csv"}, {absent, "--json y.json"}}, false, {}},
      {"an output written with \\\\.\\ over the scenario", inputs, {{device, "--csv " + device}}, true,
       {"--csv " + device, "would overwrite the scenario file, " + file + "; write it to another file"}},
      {"a symbolic link to the scenario", inputs, {{links + "x.csv", "--csv x.csv"}, {linked, "--json l"}}, true,
       {"--json l", "would overwrite the scenario file, " + file + "; write it to another file"}},
      {"a hard link to the scenario", inputs, {{hard, "--plot h"}}, true,
       {"--plot h", "would overwrite the scenario file, " + file + "; write it to another file"}},
      {"over the model", inputs, {{links + "folder link/another file of the test.TEXT", "--vcd-out m"}}, true,
       {"--vcd-out m", "would overwrite the model, " + model + "; write it to another file"}},
      {"two outputs, one name of no file, two spellings", inputs,
       {{absent, "--csv a"}, {links + "x.csv", "--json x"},
        {links + "folder link\\not written by the clash test.text. ", "--plot b"}},
       true, {"--plot b", "the same file as --csv a writes; give each output a file of its own"}},
      {"the output just before, spelt in another case", inputs,
       {{links + "x.csv", "--csv x"},
        {absent, "--json a"},
        {links + "A Folder With A Long Name/NOT WRITTEN BY THE CLASH TEST.TEXT", "--plot a"}},
       true, {"--plot a", "the same file as --json a writes; give each output a file of its own"}},
      {"a dangling link: where it leads cannot be known", inputs,
       {{absent, "--json t"}, {links + "dangling clash.text", "--csv d"}}, true,
       {links + "dangling clash.text", DANGLING_LINK_REASON}},
      // Nothing can be written there; its creation says why.
      {"an output in no folder is left out", inputs,
       {{"no-such-folder/x.svg", "--plot no-such-folder/x.svg"}, {"no-such-folder/x.svg", "--vcd-out x"}}, false,
       {}},
      {"an input in no folder", {{"no-such-folder/in.txt", "the scenario file"}}, {}, true,
       {"no-such-folder/in.txt", "no such folder: no-such-folder"}},
      {"a device as output", inputs, {{"nul.txt", "--csv nul.txt"}}, true, {"nul.txt", "is a device, not a file"}},
      {"an input that is not UTF-8", {{"caf\xE9.txt", "the scenario file"}}, {{links + "x.csv", "--csv x"}}, true,
       {"caf\xE9.txt", "not UTF-8: byte 4 is 0xE9"}},
      {"no outputs", inputs, {}, false, {}},
  };
  for (const ClashCase& c : cases) {
    FileFault fault{"left", "left"};
    EXPECT_EQ(findClash(c.inputs, c.outputs, fault), c.clash) << c.name;
    FileFault expected = c.clash ? c.fault : FileFault{"left", "left"};
    EXPECT_EQ(fault.file, expected.file) << c.name;
    EXPECT_EQ(fault.message, expected.message) << c.name;
  }
}

}  // namespace
