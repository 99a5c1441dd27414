/*
 * Takes a scenario from file to statements. readScenarioFile loads the text and notes its
 * directory, then readScenarioText cuts it into lines, strips line ends and comments and hands
 * each line to readStatement. The first fault ends the reading, and what earlier lines stored
 * stays in scenario.
 */
#include "scenarioreader.h"

#include "asciichar.h"
#include "scenariosyntax.h"
#include "textscan.h"

#include <cstring>

const char* const PICTURE_NAME_RULE = "a picture is written as PNG: its name must end in .png";

bool hasFileEnding(const std::string& path, const char* ending) {
  const std::size_t length = std::strlen(ending);
  // Without this test the index below would wrap for a path shorter than the ending.
  if (path.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (asciilower(static_cast<unsigned char>(path[path.size() - length + i])) != ending[i]) return false;
  return true;
}

bool isPictureName(const std::string& path) { return hasFileEnding(path, ".png"); }

const char* buttonName(int button) {
  const char* name = ScenarioSyntax::nameOf(ScenarioSyntax::BUTTON_NAMES, button);
  return name ? name : "?";
}

// readStatement: with the table of statements (statements.cpp).

bool readScenarioText(const std::string& text, const std::string& file, Scenario& scenario,
                      InputError& error) {
  std::size_t at = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;   // a UTF-8 byte order mark
  int line = 0;
  while (at < text.size()) {
    ++line;
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string statement = text.substr(at, end - at);
    // Without a final line end this is one past the size, which also ends the loop.
    at = end + 1;
    if (!statement.empty() && statement.back() == '\r') statement.pop_back();
    // The line is read as a C string from here on, so a NUL would hide whatever follows it.
    std::size_t nul = statement.find('\0');
    if (nul != std::string::npos) {
      error = InputError{file, line, static_cast<int>(nul) + 1, "a NUL byte: this is no text file"};
      return false;
    }
    // The comment: from the first '#' outside double quotes.
    const char* cursor = statement.c_str();
    if (skippast(&cursor, '#')) statement.resize(static_cast<std::size_t>(cursor - statement.c_str()) - 1);
    if (!readStatement(statement.c_str(), file, line, scenario, error)) return false;
  }
  return true;
}

bool readScenarioFile(const std::string& path, Scenario& scenario, InputError& error) {
  std::string text;
  if (!readWholeFile(path, MAX_SCENARIO_BYTES, "a scenario file", text, error)) return false;
  std::size_t slash = path.find_last_of("/\\");
  // Set before the statements are read, since they resolve file names against it. The slash is
  // kept for joining: "runs/a.txt" gives "runs/".
  scenario.directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return readScenarioText(text, path, scenario, error);
}
