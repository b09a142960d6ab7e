// The calculation statements, each run in a script of its own.

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "script_fixture.h"

namespace verox {
namespace {

// Each case runs in a small script of its own, so a failing statement ends only that script and
// the next case starts with fresh variables.
class Calculation : public testing::ScriptTest {
 protected:
  // The value the statement leaves in r, a variable of `type`.
  std::string Result(const std::string& type, const std::string& statement) {
    // s is preset to "Yes" for the statements that need a variable as operand. The mixed case lets
    // ucase and lcase both show a change.
    const HeadlessRun run =
        Run("dim r : " + type + "\ndim s : string\n%s% = \"Yes\"\n" + statement + "\nend script");
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The variables can still be read after the script has ended.
    EXPECT_EQ(run.end, HeadlessRun::End::Ended) << statement;
    return Var(run.slot, "r");
  }
};

TEST_F(Calculation, StoresTheResultInTheFirstVariable) {
  struct Case {
    const char* type;
    const char* statement;
    const char* result;
  };
  // log and root take the value first, then the base or degree. int rounds down (-2.5 gives -3)
  // while fix cuts off (-2). quer adds the digits and ignores the sign: 1 + 2 + 3 + 4 = 10. file
  // looks for a backslash from the fourth character on and, finding none, returns the text from
  // there. fileext takes three characters after the dot, or the first three when there is no dot.
  const Case cases[] = {
      {"number", "+ %r%, 2, 3", "5"},
      {"number", "- %r%, 2, 3.5", "-1.5"},
      {"number", "/ %r%, 1, 3", ".3333333"},
      {"number", "* %r%, 1000000, 100", "1E+08"},
      {"number", "log %r%, 8, 2", "3"},
      {"number", "root %r%, 8, 3", "2"},
      {"number", "root %r%, 2, 2", "1.4143"},
      {"number", "root %r%, 1000000, 2", "1000"},
      {"number", "| %r%, -4.5", "4.5"},
      {"number", "int %r%, -2.5", "-3"},
      {"number", "fix %r%, -2.5", "-2"},
      {"number", "quer %r%, 1234", "10"},
      {"number", "quer %r%, -1234", "10"},
      {"number", "sin %r%, 0", "0"},
      {"number", "cos %r%, 0", "1"},
      {"number", "asc %r%, \"A\"", " 65"},
      {"string", "chr %r%, 65", "A"},
      {"string", "merge %r%, \"Hallo \", \"Welt, du\"", "Hallo Welt, du"},
      {"string", "merge %r%, %s%, \"!\"", "Yes!"},
      {"string", "ucase %r%, %s%", "YES"},
      {"string", "lcase %r%, %s%", "yes"},
      {"string", "1lcase %r%, %s%", "yes"},
      {"string", "file %r%, \"C:\\VEROX\\SCRIPTS\\UHR.GSL\"", "UHR.GSL"},
      {"string", "file %r%, \"C:\\A.GSL\"", "A.GSL"},
      {"string", "file %r%, \"ABC\\D.GSL\"", "D.GSL"},  // the fourth character counts
      {"string", "file %r%, \"ABCDEF\"", "DEF"},
      {"string", "file %r%, \"A\\BCD\"", "CD"},  // a backslash before the fourth does not
      {"string", "fileext %r%, \"BILD.PG2 gross\"", "PG2"},
      {"string", "fileext %r%, \"A.TEXT\"", "TEX"},
      {"string", "fileext %r%, \"BILDPG2\"", "BIL"},
      {"string", "numtostring %r%, %scriptnumber%", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Result(c.type, c.statement), c.result) << c.statement;
}

TEST_F(Calculation, StringToNumKeepsDoublePrecisionWithItsSignPlace) {
  const HeadlessRun run =
      Run("dim t : string\ndim n : number\n%t% = \"3.14159265358979 und mehr\"\n"
          "stringtonum %n%, %t%\nend script");
  // Fifteen digits survive, where the division above shows seven. The text behind the number is
  // ignored, and the leading blank is the place of the sign.
  EXPECT_EQ(Var(run.slot, "n"), " 3.14159265358979");
}

TEST_F(Calculation, TextsAndNumbersSurviveOperandForms) {
  // An unquoted X operand arrives in lower case, a quoted one as typed; the last operand
  // of merge takes the rest of the line, commas included.
  const HeadlessRun run =
      Run("dim a : string\ndim b : string\nmerge %a%, \"Gross\", (\"Klein, Mittel\")\n"
          "xchange %a%, %b%\nend script");
  // b was never assigned, so it still held the "0" a dim starts with; xchange moved that into a.
  EXPECT_EQ(Var(run.slot, "a"), "0");
  EXPECT_EQ(Var(run.slot, "b"), "GrossKlein, Mittel");
}

TEST_F(Calculation, FailuresEndTheTaskWithTheirError) {
  struct Case {
    const char* statements;
    const char* message;
    const char* result;  // what r holds afterwards
  };
  // An empty result marks errors found while calculating. With errors in the operands r keeps the
  // "0" of its dim, because the statement stops before it touches the result.
  const Case cases[] = {
      {"/ %r%, 1, 0", "Division durch 0", ""},  // the result was emptied first
      {"log %r%, -1, 2", "Fehler in mathematischer Funktion", ""},
      {"root %r%, 8, -1", "Fehler in mathematischer Funktion", ""},
      {"* %r%, 1E30, 1E30", "Fehler in mathematischer Funktion", ""},
      {"+ %r%, %nirgends%, 1", "Variable nicht gefunden", "0"},
      {"+ %r%, %t%, 1", "Unverträgliche Datentypen", "0"},
      {"+ r, 1, 1", "Variablenangabe fehlt", "0"},
      {"merge %t%, hallo, \"x\"", "Parameter fehlt", "0"},
      {"merge %t%, \"hallo, \"x\"", "\" oder Text fehlt", "0"},
      {"+ %r%, %r, 1", "Parameter fehlt", "0"},
  };
  for (const Case& c : cases) {
    const HeadlessRun run =
        Run(std::string("dim r : number\ndim t : string\n") + c.statements + "\nend script");
    EXPECT_EQ(run.end, HeadlessRun::End::Error) << c.statements;
    // Must be fatal, as the next check reads the first message.
    ASSERT_EQ(run.messages.size(), 1u) << c.statements;
    // Message texts are in code page 437, where an umlaut is one byte instead of the two in this
    // UTF-8 source; without the conversion the search would miss them.
    EXPECT_NE(run.messages[0].second.find(Utf8ToCp437(c.message)), std::string::npos)
        << c.statements;
    EXPECT_EQ(Var(run.slot, "r"), c.result) << c.statements;
  }
}

}  // namespace
}  // namespace verox
