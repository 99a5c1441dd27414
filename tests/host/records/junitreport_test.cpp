// The JUnit report: its text for each kind of suite, XML's escaping, and the
// report as a real XML parser (Python's) reads it.
#include "junitreport.h"
#include "xmltext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The time is in picoseconds, so 2000000000000 is 2 s. The value is passed twice, and the report
// then expects a single number, as in "reading 1000". The place is joined from the file and line,
// such as "runs/a&b.txt:3", and the report puts it before the statement to name the case.
Expectation reading(const char* file, int line, int low, const char* statement) {
  Expectation e{2000000000000, Expectation::Kind::READING, low, low, "", file, line,
                std::string(file) + ":" + std::to_string(line)};
  // Written by hand, so it has to change together with the time in picoseconds above; the report
  // shows it as "at 2s".
  e.timeText = "2s";
  e.statement = statement;
  return e;
}

// What the run got is text and not a number, which lets a test put markup in it: "<4>" has to come
// out as "&lt;4&gt;". An expectation that was not reached has an empty text, and the report says
// "never reached" in its place.
ExpectationOutcome outcome(ExpectationOutcome::State state, const char* got) {
  ExpectationOutcome o;
  o.state = state;
  o.got = got;
  return o;
}

// A suite of a run under --strict.
JunitSuite strictSuite(const char* name, const char* className, double seconds) {
  JunitSuite suite;
  suite.name = name;
  suite.className = className;
  suite.seconds = seconds;
  // Strictness adds a case for the warnings, and that case counts among the suite's tests even
  // when there is no warning.
  suite.strict = true;
  return suite;
}

// A suite of a run that met one expectation and failed one, and did not
// reach a third, with two warnings.
JunitSuite failingSuite() {
  // The ampersand in both names has to be escaped wherever they appear, and 0.0426 has to be
  // rounded up to "0.043".
  JunitSuite suite = strictSuite("runs/a&b.txt", "a&b", 0.0426);
  suite.summary.expectations = {reading("runs/a&b.txt", 3, 1000, "expect at 2s reading 1000"),
                                reading("runs/a&b.txt", 4, 5, "expect at 2s reading 5"),
                                reading("--do", 0, 7, "")};
  // Replaces the "--do:0" that reading() joined; with the statement empty, this text alone names
  // the case.
  suite.summary.expectations[2].where = "--do 'expect at 2s reading 7'";
  // Outcomes belong to the expectations by position, so the two lists need the same order and
  // length.
  suite.summary.outcomes = {outcome(ExpectationOutcome::State::MET, "1000"),
                            outcome(ExpectationOutcome::State::FAILED, "<4>"),
                            outcome(ExpectationOutcome::State::NOT_REACHED, "")};
  // The run ends at 1.5 s in picoseconds, short of the 2 s of the third expectation; the message
  // for it quotes this end.
  suite.summary.figures.simulated = 1500000000000;
  suite.summary.exitStatus = 1;
  suite.summaryText = "summary: frames 6\nexpectations: 1 met, 2 failed\n";
  // Two warnings make one failed case, not two. With the failed and the unreached expectation that
  // gives 4 tests and 3 failures.
  suite.warnings = {"warning: a", "warning: b"};
  return suite;
}

// Though strict as well, this suite is reported as the single case "run" with an error: bad input
// leaves no case for the warnings, and with no summary text or warnings there is no system-out or
// system-err.
JunitSuite badSuite() {
  JunitSuite suite = strictSuite("runs/bad.txt", "bad", 0.001);
  suite.badInput = "runs/bad.txt:2:1: unknown directive 'clok'";
  suite.summary.exitStatus = 2;
  return suite;
}

}  // namespace

TEST(XmlText, EscapesWhatXmlCannotHoldAsItIs) {
  // The text is a std::string because one row holds a zero byte, which would end a C string early;
  // that row gives its length, 8, for the same reason.
  struct Case { std::string text; const char* content; const char* attribute; };
  // Line feed, tab and carriage return differ between the two places, since a parser turns them
  // into spaces in an attribute unless they are character references. A byte that is not valid
  // UTF-8 is taken as the code point of its own value: E9 becomes C3 A9, and the three bytes of a
  // surrogate become three characters. A noncharacter gives one question mark for its three bytes.
  const Case cases[] = {
      {"a<b & \"c\" > d 'e'", "a&lt;b &amp; &quot;c&quot; &gt; d 'e'", "a&lt;b &amp; &quot;c&quot; &gt; d 'e'"},
      {"line\nnext\ttab\rcr", "line\nnext\ttab\rcr", "line&#10;next&#9;tab&#13;cr"},
      {std::string("\x01\x1b[31m\0x", 8), "??[31m?x", "??[31m?x"},   // no form in XML 1.0
      {"\x7f", "\x7f", "\x7f"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"m\xE9sure", "m\xC3\xA9sure", "m\xC3\xA9sure"},               // another code page's byte
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},   // a surrogate
      {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", "??\xEF\xBF\xBD", "??\xEF\xBF\xBD"},   // noncharacters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xmlText(c.text, XmlPlace::CONTENT), c.content) << c.content;
    EXPECT_EQ(xmlText(c.text, XmlPlace::ATTRIBUTE), c.attribute) << c.attribute;
  }
}

// The root's counts are sums over the suites: 4 and 1 tests, 3 and 0 failures, 0 and 1 errors. Its
// time is the argument, 1.23456 rounded to "1.235", and not the sum of the suites' seconds. The
// whole text is compared, so a change of indentation or attribute order fails here too.
TEST(JunitReport, ASuitePerScenarioACasePerExpectation) {
  EXPECT_EQ(junitXml({failingSuite(), badSuite()}, 1.23456),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<testsuites name=\"cthost\" tests=\"5\" failures=\"3\" errors=\"1\" time=\"1.235\">\n"
            "  <testsuite name=\"runs/a&amp;b.txt\" tests=\"4\" failures=\"3\" errors=\"0\" skipped=\"0\" "
            "time=\"0.043\">\n"
            "    <properties>\n"
            "      <property name=\"file\" value=\"runs/a&amp;b.txt\"/>\n"
            "      <property name=\"exitStatus\" value=\"1\"/>\n"
            "    </properties>\n"
            "    <testcase name=\"runs/a&amp;b.txt:3: expect at 2s reading 1000\" classname=\"a&amp;b\" "
            "file=\"runs/a&amp;b.txt\" line=\"3\" time=\"0\">\n"
            "      <properties>\n"
            "        <property name=\"time\" value=\"at 2s\"/>\n"
            "        <property name=\"expected\" value=\"reading 1000\"/>\n"
            "        <property name=\"got\" value=\"1000\"/>\n"
            "      </properties>\n"
            "    </testcase>\n"
            "    <testcase name=\"runs/a&amp;b.txt:4: expect at 2s reading 5\" "
            "classname=\"a&amp;b\" file=\"runs/a&amp;b.txt\" line=\"4\" time=\"0\">\n"
            "      <properties>\n"
            "        <property name=\"time\" value=\"at 2s\"/>\n"
            "        <property name=\"expected\" value=\"reading 5\"/>\n"
            "        <property name=\"got\" value=\"&lt;4&gt;\"/>\n"
            "      </properties>\n"
            "      <failure type=\"expectation\" message=\"runs/a&amp;b.txt:4: at 2s: expected reading 5, got "
            "&lt;4&gt;\"/>\n"
            "    </testcase>\n"
            "    <testcase name=\"--do 'expect at 2s reading 7'\" classname=\"a&amp;b\" time=\"0\">\n"
            "      <properties>\n"
            "        <property name=\"time\" value=\"at 2s\"/>\n"
            "        <property name=\"expected\" value=\"reading 7\"/>\n"
            "        <property name=\"got\" value=\"never reached\"/>\n"
            "      </properties>\n"
            "      <failure type=\"never reached\" message=\"--do 'expect at 2s reading 7': at 2s: expected reading "
            "7, never reached: the run ended at 1.5s\"/>\n"
            "    </testcase>\n"
            "    <testcase name=\"warnings (--strict)\" classname=\"a&amp;b\" time=\"0\">\n"
            "      <failure type=\"warning\" message=\"2 warnings, the first: warning: a\">warning: a\n"
            "warning: b\n"
            "</failure>\n"
            "    </testcase>\n"
            "    <system-out>summary: frames 6\nexpectations: 1 met, 2 failed\n</system-out>\n"
            "    <system-err>warning: a\nwarning: b\n</system-err>\n"
            "  </testsuite>\n"
            "  <testsuite name=\"runs/bad.txt\" tests=\"1\" failures=\"0\" errors=\"1\" skipped=\"0\" time=\"0.001\">\n"
            "    <properties>\n"
            "      <property name=\"file\" value=\"runs/bad.txt\"/>\n"
            "      <property name=\"exitStatus\" value=\"2\"/>\n"
            "    </properties>\n"
            "    <testcase name=\"run\" classname=\"bad\" time=\"0\">\n"
            "      <error type=\"bad input\" message=\"runs/bad.txt:2:1: unknown directive 'clok'\"/>\n"
            "    </testcase>\n"
            "  </testsuite>\n"
            "</testsuites>\n");
}

// The warnings' case is there under --strict alone, and passes without a
// warning; a failed action is an error with every message.
TEST(JunitReport, WarningsAndFailedActions) {
  JunitSuite suite = strictSuite("x", "x", 0);
  // Two failed actions share one error element: the first is its message, and both are lines of
  // its body. With the passing warnings' case that makes 2 tests and 1 error.
  suite.summary.failures = {"x.txt:3: cannot press mode: the model made no panel", "the CSV file could not be written"};
  std::string xml = junitXml({suite}, 0);
  // The element closes itself, with no failure inside, which is how a passed case looks.
  EXPECT_NE(xml.find("<testcase name=\"warnings (--strict)\" classname=\"x\" time=\"0\"/>\n"), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<error type=\"failed action\" message=\"x.txt:3: cannot press mode: the model made no panel\">"
                     "x.txt:3: cannot press mode: the model made no panel\nthe CSV file could not be written\n"
                     "</error>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("tests=\"2\" failures=\"0\" errors=\"1\""), std::string::npos) << xml;
  // Without strictness the warning is still written to system-err, but it makes no case and so
  // cannot fail the suite.
  suite.strict = false;
  suite.warnings = {"warning: w"};
  xml = junitXml({suite}, 0);
  EXPECT_EQ(xml.find("warnings (--strict)"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<system-err>warning: w\n</system-err>"), std::string::npos) << xml;
}

#ifndef _WIN32
// What Python's XML parser reads in the report: each suite's name and
// counts, and each case's name, classname and result with its message.
TEST(JunitReport, ReadBackByPython) {
  JunitSuite odd = badSuite();
  // One name with three troubles: a control character that becomes "?", a lone byte E9 that
  // becomes a two-byte character, and quotes that would end the attribute if left as they are.
  odd.name = "runs/\x01odd\xE9 \"name\".txt";
  // Both characters come back from the parser unchanged because the attribute holds them as
  // references.
  odd.badInput = "line\none\ttab";
  const char* file = "junitreport-test.xml";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before Python opens it.
  std::ofstream(file, std::ios::binary) << junitXml({failingSuite(), odd}, 2);
  // The shell takes the script in single quotes, so the script itself uses double quotes only.
  // ascii() keeps the output the same in any locale, and 2>&1 puts a parser's error into the
  // compared text, where a failure shows it.
  std::string command =
      std::string("python3 -c 'import xml.etree.ElementTree as T\nfor s in T.parse(\"") + file +
      "\").getroot():\n  print(ascii(s.get(\"name\")), s.get(\"tests\"), s.get(\"failures\"), s.get(\"errors\"))\n"
      "  for c in s.iter(\"testcase\"):\n    r = [e for e in c if e.tag in (\"failure\", \"error\")]\n"
      "    print(\" \", ascii(c.get(\"name\")), r and (r[0].tag, r[0].get(\"message\")))' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string out;
  char buffer[256];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  std::remove(file);
  // A passed case prints an empty list. Python quotes a string that holds single quotes with
  // double ones, hence the change of quotes at the "--do" case, and \xe9 here is four printed
  // characters.
  EXPECT_EQ(out,
            "'runs/a&b.txt' 4 3 0\n"
            "  'runs/a&b.txt:3: expect at 2s reading 1000' []\n"
            "  'runs/a&b.txt:4: expect at 2s reading 5' ('failure', "
            "'runs/a&b.txt:4: at 2s: expected reading 5, got <4>')\n"
            "  \"--do 'expect at 2s reading 7'\" ('failure', \"--do 'expect at 2s reading 7': at 2s: expected "
            "reading 7, never reached: the run ended at 1.5s\")\n"
            "  'warnings (--strict)' ('failure', '2 warnings, the first: warning: a')\n"
            "'runs/?odd\\xe9 \"name\".txt' 1 0 1\n"
            "  'run' ('error', 'line\\none\\ttab')\n");
}
#endif
