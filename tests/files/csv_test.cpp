// Comma-separated text: the quoting rule and the lenient reader.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "files/cabinet.h"
#include "files/csv.h"

namespace cuebench {
namespace {

// One quoting case: the raw field and the exact text csv_field must give for it.
struct FieldCase {
  const char* field;
  const char* written;
};

// Lets gtest name each parameter in its output, with both strings shown quoted.
void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.field)) << " is written " << testing::PrintToString(std::string(c.written));
}

class CsvField : public testing::TestWithParam<FieldCase> {};

// The cases require quotes when a field holds a comma, space, tab, line break or double quote,
// with each inner quote doubled: say "hi" is written as "say ""hi""". An empty field or a plain
// one, paths with slashes included, is written as it is.
TEST_P(CsvField, IsQuotedOnlyWhenItMustBe) { EXPECT_EQ(csv_field(GetParam().field), GetParam().written); }

INSTANTIATE_TEST_SUITE_P(Quoting, CsvField,
                         testing::Values(FieldCase{"", ""}, FieldCase{"Intro", "Intro"},
                                         FieldCase{"/home/me/a.tid", "/home/me/a.tid"},
                                         FieldCase{"Hello, world", "\"Hello, world\""},
                                         FieldCase{"two words", "\"two words\""},
                                         FieldCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         // A double quote or a comma alone forces the quotes.
                                         FieldCase{"\"Intro\"", "\"\"\"Intro\"\"\""},
                                         FieldCase{"5\"", "\"5\"\"\""}, FieldCase{"\"", "\"\"\"\""},
                                         FieldCase{",", "\",\""}, FieldCase{"a,b", "\"a,b\""},
                                         FieldCase{"tab\there", "\"tab\there\""},
                                         FieldCase{"line\nbreak", "\"line\nbreak\""}));

// The round trip through csv_text and parse_csv must keep a lone CR, a line break inside a field,
// a lone comma and an all-empty record of four fields.
TEST(Csv, ReadsWhatItWritesWhateverTheFieldsHold) {
  const std::vector<CsvRecord> records = {
      {"", "Section", "Tidbit", "Filename"},
      {"", "A, B", "say \"hi\"", "/my tidbits/x.tid"},
      {"", "", "", ""},
      {"", "line\nbreak", "\r", ","},
      {"", "\"Intro\"", "a\"b", "x,y"},
  };
  EXPECT_EQ(parse_csv(csv_text(records)), records);
}

TEST(Csv, SkipsEmptyLinesAndAcceptsCrLf) {
  const std::vector<CsvRecord> expected = {{"a", "b"}, {"", ""}, {"c", "d e"}};
  // A blank line is skipped, but a line holding only a comma is one record of two empty fields.
  // The second form shows that a last record without a line end still counts.
  EXPECT_EQ(parse_csv("a,b\r\n\r\n,\r\n\n\"c\",\"d e\"\r\n"), expected);
  EXPECT_EQ(parse_csv("a,b\n,\nc,d e"), expected);
  EXPECT_TRUE(parse_csv("\n\n\r\n").empty());
}

TEST(Csv, AnUnclosedQuoteRunsToTheEndWithoutHarm) {
  const std::vector<CsvRecord> expected = {{"x", "open\nend"}};
  // The open quote takes in the line break, so the rest of the text becomes the second field and
  // parse_csv reports nothing wrong.
  EXPECT_EQ(parse_csv("x,\"open\nend"), expected);
}

// The header and every row start with an empty field, and an all-empty row is written as three
// commas. Fields are quoted by the same rule as csv_field.
TEST(Cabinet, TextHasTheHeaderAndAnEmptyFirstFieldOnEveryRow) {
  const std::vector<CabinetRow> rows = {
      {"Intro", "Hello, world", "/a b/c.tid"}, {"", "", ""}, {"End", "Bye", "/d.tid"}, {"A,B", "\"Intro\"", "/e.tid"}};
  const std::string text = ",Section,Tidbit,Filename\n"
                           ",Intro,\"Hello, world\",\"/a b/c.tid\"\n"
                           ",,,\n"
                           ",End,Bye,/d.tid\n"
                           ",\"A,B\",\"\"\"Intro\"\"\",/e.tid\n";
  EXPECT_EQ(cabinet_text(rows), text);
  EXPECT_EQ(parse_cabinet(text), rows);
}

TEST(Cabinet, ReadsFourAndThreeColumnsAndDropsTheEmptyTail) {
  const std::vector<CabinetRow> expected = {{"S1", "T1", "/f1.tid"}, {"", "", ""}, {"S3", "T 3", "/f3.tid"}};
  // All-empty rows at the end are dropped and one in the middle is kept. The three-column form
  // gives the same rows and skips its blank line.
  EXPECT_EQ(parse_cabinet(",Section,Tidbit,Filename\n,S1,T1,/f1.tid\n,,,\n,S3,\"T 3\",/f3.tid\n,,,\n,,,\n"), expected);
  EXPECT_EQ(parse_cabinet("Section,Tidbit,Filename\nS1,T1,/f1.tid\n,,\n\nS3,\"T 3\",/f3.tid\n"), expected);
  // The first line is the header whatever it holds.
  EXPECT_EQ(parse_cabinet("S0,T0,/f0.tid\nS1,T1,/f1.tid\n").size(), 1u);
}

TEST(Cabinet, NarrowOrRaggedFilesReadWithoutAnIndexError) {
  const std::vector<CabinetRow> narrow = {{"only", "", ""}, {"a", "b", ""}};
  // Missing cells become empty strings, a fifth cell is dropped, and an empty text gives no rows.
  EXPECT_EQ(parse_cabinet("h\nonly\na,b\n"), narrow);
  const std::vector<CabinetRow> ragged = {{"S", "", ""}, {"S2", "T2", "/f2"}};
  EXPECT_EQ(parse_cabinet(",Section,Tidbit,Filename\n,S\n,S2,T2,/f2,extra\n"), ragged);
  EXPECT_TRUE(parse_cabinet("").empty());
}

} // namespace
} // namespace cuebench
