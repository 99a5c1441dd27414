/*
 * Builds the report as strings from the inside out. suiteCases turns a suite into Case records,
 * suiteText counts them by their result elements and writes them below the suite's attributes, and
 * junitXml adds up the counts for the root. Text is escaped by xmlText at the point where it
 * enters an attribute or an element's content, so the properties and result held in a Case are
 * finished markup and must not be escaped again.
 */
#include "junitreport.h"

#include "xmltext.h"

#include <cstdio>

namespace {

// Only value is escaped; name goes in as it stands and must be a plain attribute name. The leading
// space lets calls be chained behind an element's name.
std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + xmlText(value, XmlPlace::ATTRIBUTE) + "\"";
}

std::string secondsText(double seconds) {
  char text[32];
  // A negative duration is written as 0.000, and 1.5 as 1.500.
  std::snprintf(text, sizeof text, "%.3f", seconds < 0 ? 0 : seconds);
  return text;
}

std::string property(const char* name, const std::string& value) {
  return "<property" + attribute("name", name) + attribute("value", value) + "/>";
}

// A testcase: its name, where it is written (no file for a command-line
// statement), its properties and its result (a failure or error element;
// empty when it passed).
struct Case {
  std::string name, file;
  int line = 0;
  std::vector<std::string> properties;
  std::string result;
};

// A failure or an error element: its type and message, and its text when
// there is more to tell than the message.
std::string resultElement(const char* element, const char* type, const std::string& message,
                          const std::string& text = std::string()) {
  // The tag is left open here, to be closed by "/>" when there is no text or by ">" when text
  // follows.
  std::string open = std::string("<") + element + attribute("type", type) + attribute("message", message);
  if (text.empty()) return open + "/>";
  return open + ">" + xmlText(text, XmlPlace::CONTENT) + "</" + element + ">";
}

// The lines joined, each ending with a line end.
std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Case expectationCase(const Expectation& expectation, const ExpectationOutcome& outcome, int64_t end) {
  Case c;
  // The place in front keeps equal statements on different lines apart. Without a line or a
  // statement, where alone is the name.
  c.name = expectation.line > 0 && !expectation.statement.empty() ? expectation.where + ": " + expectation.statement
                                                                   : expectation.where;
  if (expectation.line > 0) {
    c.file = expectation.file;
    c.line = expectation.line;
  }
  c.properties.push_back(property("time", checkedWhen(expectation)));
  c.properties.push_back(property("expected", expectedText(expectation)));
  // A check that the run did not come to gets fixed words, whatever outcome.got holds.
  if (outcome.state == ExpectationOutcome::State::NOT_REACHED)
    c.properties.push_back(property("got", "never reached"));
  else if (!outcome.got.empty())
    c.properties.push_back(property("got", outcome.got));
  // A met expectation leaves result empty, which suiteText and caseText take as passed.
  if (outcome.state == ExpectationOutcome::State::FAILED)
    c.result = resultElement("failure", "expectation", failureLine(expectation, outcome, end));
  else if (outcome.state == ExpectationOutcome::State::NOT_REACHED)
    c.result = resultElement("failure", "never reached", failureLine(expectation, outcome, end));
  return c;
}

// The cases of a suite: its expectations, the warnings under --strict, and
// its bad input or its actions' failures.
std::vector<Case> suiteCases(const JunitSuite& suite) {
  std::vector<Case> cases;
  const RunSummary& summary = suite.summary;
  // Expectation i belongs to outcome i. The shorter list sets the end, so an entry without a
  // partner gets no case.
  for (std::size_t i = 0; i < summary.expectations.size() && i < summary.outcomes.size(); ++i)
    cases.push_back(expectationCase(summary.expectations[i], summary.outcomes[i], summary.figures.simulated));
  // A strict run without warnings still gets this case, with no result, so it counts as a passed
  // test. Bad input leaves the case out.
  if (suite.strict && suite.badInput.empty()) {
    Case warnings;
    warnings.name = "warnings (--strict)";
    const std::vector<std::string>& lines = suite.warnings;
    // One warning is the message itself. With three, the message is "3 warnings, the first: ..."
    // and the element's text holds all three lines.
    if (lines.size() == 1) warnings.result = resultElement("failure", "warning", lines[0]);
    if (lines.size() > 1)
      warnings.result = resultElement("failure", "warning",
                                      std::to_string(lines.size()) + " warnings, the first: " + lines[0],
                                      joinedLines(lines));
    cases.push_back(warnings);
  }
  const std::vector<std::string>& failures = summary.failures;
  // One case at most covers both causes. Bad input takes its result when both are present, and the
  // failed actions are then not listed.
  if (!suite.badInput.empty() || !failures.empty()) {
    Case run;
    run.name = "run";
    if (!suite.badInput.empty())
      run.result = resultElement("error", "bad input", suite.badInput);
    else
      run.result = resultElement("error", "failed action", failures[0],
                                 failures.size() > 1 ? joinedLines(failures) : std::string());
    cases.push_back(run);
  }
  return cases;
}

// Whether the case's result is an element of that name.
bool isA(const Case& c, const std::string& element) {
  // Position 1 is just past the "<" that resultElement writes. The size test must come first: for
  // a passed case result is empty, and compare would throw out_of_range.
  return c.result.size() > element.size() && c.result.compare(1, element.size(), element) == 0;
}

std::string caseText(const Case& c, const std::string& className) {
  std::string text = "    <testcase" + attribute("name", c.name) + attribute("classname", className);
  if (!c.file.empty()) text += attribute("file", c.file) + attribute("line", std::to_string(c.line));
  text += " time=\"0\"";
  // A case with neither properties nor result, such as the strict one without warnings, is a
  // single closed tag.
  if (c.properties.empty() && c.result.empty()) return text + "/>\n";
  text += ">\n";
  if (!c.properties.empty()) {
    text += "      <properties>\n";
    for (const std::string& p : c.properties) text += "        " + p + "\n";
    text += "      </properties>\n";
  }
  if (!c.result.empty()) text += "      " + c.result + "\n";
  return text + "    </testcase>\n";
}

// The tallies of one suite or of the whole report, written with the same attributes for both.
struct Counts {
  std::size_t tests = 0, failures = 0, errors = 0;
  void add(const Counts& other) {
    tests += other.tests;
    failures += other.failures;
    errors += other.errors;
  }
  std::string attributes() const {
    return attribute("tests", std::to_string(tests)) + attribute("failures", std::to_string(failures)) +
           attribute("errors", std::to_string(errors));
  }
};

// counts must come in at zero, since it is added to and then written as this suite's own figures;
// junitXml passes a fresh one each time.
std::string suiteText(const JunitSuite& suite, Counts& counts) {
  std::vector<Case> cases = suiteCases(suite);
  for (const Case& c : cases) {
    counts.tests++;
    // isA adds 0 or 1. A case has one result element, so it counts as a failure or as an error,
    // not as both.
    counts.failures += isA(c, "failure");
    counts.errors += isA(c, "error");
  }
  // The opening tag carries the counts, so it can be built only after the loop above.
  std::string text = "  <testsuite" + attribute("name", suite.name) + counts.attributes() + " skipped=\"0\"" +
                     attribute("time", secondsText(suite.seconds)) + ">\n";
  text += "    <properties>\n      " + property("file", suite.name) + "\n      " +
          property("exitStatus", std::to_string(suite.summary.exitStatus)) + "\n    </properties>\n";
  for (const Case& c : cases) text += caseText(c, suite.className);
  if (!suite.summaryText.empty())
    text += "    <system-out>" + xmlText(suite.summaryText, XmlPlace::CONTENT) + "</system-out>\n";
  if (!suite.warnings.empty())
    text += "    <system-err>" + xmlText(joinedLines(suite.warnings), XmlPlace::CONTENT) + "</system-err>\n";
  return text + "  </testsuite>\n";
}

}  // namespace

std::string junitXml(const std::vector<JunitSuite>& suites, double seconds) {
  Counts total;
  // The root's tag needs the totals of all suites, so the bodies are gathered here first and the
  // tag is put in front at the end.
  std::string body;
  for (const JunitSuite& suite : suites) {
    Counts counts;
    body += suiteText(suite, counts);
    total.add(counts);
  }
  // The root's time is the caller's figure, not the sum of the suites' times.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"cthost\"" + total.attributes() +
         attribute("time", secondsText(seconds)) + ">\n" + body + "</testsuites>\n";
}
