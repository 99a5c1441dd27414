// Which file a name stands for, over generated spellings: every spelling of
// one file (and of one name of no file yet) is the same file, and spellings
// of two files never are. The spellings are drawn with a fixed seed from a
// table of transforms: the root's form ("Z:\", "\", relative, "Z:" with a
// relative path, "\\?\", "\\.\"), the way in (the folder itself or a link
// to it, a link to the file, a hard link), 8.3 short names, case, "." and
// ".." components, '/' and doubled separators, trailing dots and spaces;
// each transform only where the root's form allows it ("\\?\" takes none of
// the ones that Windows would not interpret). The fixture's links are made
// by makelinks.sh before the test.
#include "fileidentity.h"

#include "filetestfixture.h"
#include "systemerror.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

enum Root { AT_DRIVE, AT_ROOT, FROM_HERE, DRIVE_AND_HERE, LITERAL_PREFIX, DEVICE_PREFIX, ROOT_FORMS };
const char* const rootNames[ROOT_FORMS] = {"drive", "rooted", "relative", "drive-relative", "\\\\?\\", "\\\\.\\"};

// One way to reach a subject: its components from the drive on ("Z:", ...,
// leaf), in long and in short (8.3) form, one for one.
struct Way {
  std::vector<std::wstring> longForm, shortForm;
};

// A file or a name of no file that spellings stand for, with every way to it.
struct Subject {
  const char* name;
  bool exists;
  std::vector<Way> ways;
};

std::vector<std::wstring> components(const std::wstring& path) {
  std::vector<std::wstring> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(L'\\', start);
    if (end == std::wstring::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The way through the folder path (existing) to leaf: short forms of the
// folders from the system, and of the leaf too when it exists.
Way wayTo(const std::wstring& folder, const std::wstring& leaf, bool leafExists) {
  std::wstring full = fullPathOf(folder + L"\\" + leaf);
  Way way;
  way.longForm = components(full);
  wchar_t shortPath[2048];
  std::wstring existing = leafExists ? full : full.substr(0, full.find_last_of(L'\\'));
  DWORD length = GetShortPathNameW(existing.c_str(), shortPath, 2048);
  EXPECT_TRUE(length > 0 && length < 2048) << narrowOf(existing);
  way.shortForm = components(std::wstring(shortPath, length));
  if (!leafExists) way.shortForm.push_back(leaf);
  EXPECT_EQ(way.shortForm.size(), way.longForm.size()) << narrowOf(full);
  return way;
}

// Draws a spelling of a way: the names of the transforms it took go to taken.
class Speller {
public:
  Speller(const std::wstring& current) : random_(19), current_(components(current)) {}

  std::wstring spell(const Way& way, std::string& taken) {
    Root root = static_cast<Root>(pick(ROOT_FORMS));
    taken = rootNames[root];
    bool literal = root == LITERAL_PREFIX;
    std::vector<std::wstring> parts;
    bool shortNames = coin(), cases = coin();
    if (shortNames) taken += " short";
    if (cases) taken += " case";
    for (std::size_t i = 0; i < way.longForm.size(); ++i) {
      std::wstring part = shortNames && coin() ? way.shortForm[i] : way.longForm[i];
      if (cases && i > 0) flipCase(part);
      parts.push_back(part);
    }
    if (!literal && coin()) {
      taken += " dots";
      insertDots(parts);
    }
    if (!literal && coin()) {
      taken += " trailing";
      const wchar_t* const endings[] = {L".", L" ", L". .", L"..", L"  "};
      parts.back() += endings[pick(5)];
    }
    std::wstring path = render(root, parts, taken);
    return path;
  }

private:
  bool coin() { return random_() & 1; }
  int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

  void flipCase(std::wstring& part) {
    for (wchar_t& c : part)
      if (coin()) c = static_cast<wchar_t>(iswupper(c) ? towlower(c) : towupper(c));
  }

  // "." and "x\.." components between the folders (after the drive).
  void insertDots(std::vector<std::wstring>& parts) {
    for (int n = 1 + pick(3); n > 0; --n) {
      std::size_t at = 1 + static_cast<std::size_t>(pick(static_cast<int>(parts.size()) - 1));
      if (coin()) {
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), L".");
      } else {
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), L"..");
        parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), L"no such folder");
      }
    }
  }

  std::wstring separator(bool literal, std::string& taken) {
    if (literal) return L"\\";
    switch (pick(4)) {
    case 0: taken += " /"; return L"/";
    case 1: taken += " \\\\"; return L"\\\\";
    default: return L"\\";
    }
  }

  std::wstring render(Root root, std::vector<std::wstring> parts, std::string& taken) {
    bool relative = root == FROM_HERE || root == DRIVE_AND_HERE;
    std::wstring path;
    if (relative) {
      // From the current folder: up as far as the two differ, then down.
      std::size_t same = 0;
      while (same < current_.size() && same < parts.size() &&
             CompareStringOrdinal(current_[same].c_str(), -1, parts[same].c_str(), -1, TRUE) == CSTR_EQUAL)
        ++same;
      std::vector<std::wstring> steps(current_.size() - same, L"..");
      steps.insert(steps.end(), parts.begin() + static_cast<std::ptrdiff_t>(same), parts.end());
      if (root == DRIVE_AND_HERE) path = parts[0];
      for (std::size_t i = 0; i < steps.size(); ++i) path += (i ? separator(false, taken) : L"") + steps[i];
      return path;
    }
    if (root == LITERAL_PREFIX) path = L"\\\\?\\" + parts[0];
    if (root == DEVICE_PREFIX) path = L"\\\\.\\" + parts[0];
    if (root == AT_DRIVE) path = parts[0];
    // The root's own '\' is single: "\\work" would be a server's share.
    for (std::size_t i = 1; i < parts.size(); ++i)
      path += (root == AT_ROOT && i == 1 ? std::wstring(L"\\") : separator(root == LITERAL_PREFIX, taken)) + parts[i];
    return path;
  }

  std::mt19937 random_;
  std::vector<std::wstring> current_;
};

struct Identified {
  std::string spelling, taken;
  int subject;
  FileIdentity identity;
};

TEST(FileIdentity, SpellingsOfOneFileAreOneFileAndOfTwoNever) {
  std::wstring links = linksFolder();
  std::wstring folder = links + L"A Folder With A Long Name", second = links + L"Second Folder Of The Test";
  std::wstring folderLink = links + L"folder link";
  const std::vector<Subject> subjects = {
      {"the file", true, {wayTo(folder, L"The File Of The Test.text", true), wayTo(folderLink, L"The File Of The Test.text", true),
                    wayTo(links, L"file link.text", true), wayTo(links, L"hard link.text", true)}},
      {"a name of no file", false, {wayTo(folder, L"Not Written By The Spellings Test.text", false), wayTo(folderLink, L"Not Written By The Spellings Test.text", false)}},
      {"another file in its folder", true, {wayTo(folder, L"Another File Of The Test.text", true)}},
      {"the file of the same name in another folder", true, {wayTo(second, L"The File Of The Test.text", true)}},
      {"a name of no file in another folder", false, {wayTo(second, L"Not Written By The Spellings Test.text", false)}},
  };
  CurrentFolder inLinks(folder);
  Speller speller(fullPathOf(folder));
  std::vector<Identified> all;
  const int ROUNDS = 40;
  for (int round = 0; round < ROUNDS; ++round)
    for (std::size_t s = 0; s < subjects.size(); ++s) {
      const std::vector<Way>& ways = subjects[s].ways;
      Identified one;
      one.subject = static_cast<int>(s);
      one.spelling = narrowOf(speller.spell(ways[static_cast<std::size_t>(round) % ways.size()], one.taken));
      std::string why;
      ASSERT_TRUE(identifyFile(one.spelling, one.identity, why))
          << subjects[s].name << " as " << one.spelling << " (" << one.taken << "): " << why;
      EXPECT_EQ(one.identity.exists, subjects[s].exists) << one.spelling;
      all.push_back(one);
    }
  int same = 0, different = 0;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      bool expected = all[i].subject == all[j].subject;
      (expected ? same : different)++;
      EXPECT_EQ(sameFile(all[i].identity, all[j].identity), expected)
          << subjects[static_cast<std::size_t>(all[i].subject)].name << " as " << all[i].spelling << " ("
          << all[i].taken << ")\n  and " << subjects[static_cast<std::size_t>(all[j].subject)].name << " as "
          << all[j].spelling << " (" << all[j].taken << ")";
    }
  EXPECT_GT(same, 0);
  EXPECT_GT(different, 0);
}

// A link whose target does not exist is refused (fileidentity.h): where it
// leads cannot be known. The look leaves the link as it was and makes no
// file, there or at a name of no file.
TEST(FileIdentity, ADanglingLinkIsRefused) {
  std::wstring links = linksFolder();
  FileIdentity dangling, absent;
  std::string why;
  EXPECT_FALSE(identifyFile(narrowOf(links + L"dangling link.text"), dangling, why));
  EXPECT_EQ(why, DANGLING_LINK_REASON);
  std::wstring name = links + L"A Folder With A Long Name\\Not Written By The Link Test.text";
  ASSERT_TRUE(identifyFile(narrowOf(name), absent, why)) << why;
  EXPECT_FALSE(absent.exists);
  EXPECT_EQ(GetFileAttributesW(name.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(readWhole(links + L"dangling link.text"), "(no file)");
}

TEST(FileIdentity, ANameThatCannotBeResolvedIsRefused) {
  std::string links = narrowOf(linksFolder());
  struct Case {
    std::string name;
    std::string why;
  };
  const Case cases[] = {
      {"no such folder/x.csv", "no such folder: no such folder"},
      {links + "A Folder With A Long Name/The File Of The Test.text/x.csv",
       "no such folder: " + links + "A Folder With A Long Name/The File Of The Test.text"},
      {"nul", "is a device, not a file"},
      {"out\\Aux.csv", "is a device, not a file"},
      {"caf\xE9.csv", "not UTF-8: byte 4 is 0xE9"},
      {std::string("x\0y", 3), "a file name holds no NUL byte"},
      {"\\\\?\\" + narrowOf(fullPathOf(linksFolder())) + "A Folder With A Long Name\\..\\file link.text",
       systemErrorText(ERROR_INVALID_NAME)},
      {"\\\\?\\" + narrowOf(fullPathOf(linksFolder())) + "A Folder With A Long Name\\..",
       systemErrorText(ERROR_INVALID_NAME)},
  };
  for (const Case& c : cases) {
    FileIdentity identity;
    std::string why;
    EXPECT_FALSE(identifyFile(c.name, identity, why)) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
}

}  // namespace
