/*
 * Derives scenario names from paths, puts them into output names, and picks and sorts a folder's
 * scenario files. One case-folding test of the ending serves both the picking and the naming, so a
 * file that is picked also loses its ending when named.
 */
#include "batchnames.h"

#include <algorithm>

const char* const SCENARIO_NAME_FIELD = "{name}";

namespace {

const char SCENARIO_ENDING[] = ".txt";

char foldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text ends in ending, the ASCII letters' case folded.
bool endsFolded(const std::string& text, const std::string& ending) {
  // Without this the unsigned subtraction below would wrap for a short name.
  if (text.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (foldedAscii(text[text.size() - ending.size() + i]) != foldedAscii(ending[i])) return false;
  return true;
}

bool inNameOrder(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    unsigned char x = static_cast<unsigned char>(foldedAscii(a[i])), y = static_cast<unsigned char>(foldedAscii(b[i]));
    if (x != y) return x < y;
  }
  // A name that is a prefix of the other comes first. Names differing only in case fall back to
  // plain byte order, "A.txt" before "a.txt", which keeps the order fixed.
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

std::string scenarioName(const std::string& file) {
  std::size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // sizeof counts the terminating null, hence the 1 taken off.
  if (endsFolded(name, SCENARIO_ENDING)) name.resize(name.size() - (sizeof SCENARIO_ENDING - 1));
  return name;
}

bool namesTheScenario(const std::string& output) { return output.find(SCENARIO_NAME_FIELD) != std::string::npos; }

std::string withScenarioName(const std::string& output, const std::string& name) {
  const std::string field = SCENARIO_NAME_FIELD;
  std::string result;
  std::size_t at = 0;
  // The search resumes after the field in output, so a name that itself holds the field is not
  // expanded again. For "out/{name}.csv" the field is found at 4 and the rest is copied from 10.
  for (std::size_t found; (found = output.find(field, at)) != std::string::npos; at = found + field.size())
    result += output.substr(at, found - at) + name;
  return result + output.substr(at);
}

bool isScenarioFileName(const std::string& name) { return endsFolded(name, SCENARIO_ENDING); }

std::vector<std::string> scenariosOfFolder(const std::string& folder, std::vector<std::string> names) {
  names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return !isScenarioFileName(n); }),
              names.end());
  std::sort(names.begin(), names.end(), inNameOrder);
  std::string before = folder;
  bool endsInSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\' || folder.back() == ':');
  if (!endsInSeparator)
    before += folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos ? "\\" : "/";
  for (std::string& name : names) name = before + name;
  return names;
}
