/*
 * Checks which rows and cells ParseCsv() makes of a text, and which place its errors name.
 */
#include "base/csv.hpp"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  const CsvFile file =
      ParseCsv("t.csv", "\xEF\xBB\xBFkey,text\r\n\r\n# note, with a comma\n\"a,\"\"b\"\"\nc\", d \n,\ne,f");

  EXPECT_THAT(file.header, ElementsAre("key", "text"));
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_THAT(file.rows[0].cells, ElementsAre("a,\"b\"\nc", " d "));
  // A lone comma is a row of two empty cells, while the blank line and the note make no row.
  EXPECT_THAT(file.rows[1].cells, ElementsAre("", ""));
  EXPECT_THAT(file.rows[2].cells, ElementsAre("e", "f"));
  EXPECT_EQ(file.rows[0].line, 4);
  EXPECT_EQ(file.rows[2].line, 7);
}

TEST(Csv, SaysWhereTheFaultIs) {
  // A place is file, line and cell, not character: in "1,2,3" the surplus 3 is the fifth character
  // but is reported as cell 3.
  const std::pair<const char*, const char*> cases[] = {{"", "t.csv:1:1:"},
                                                       {"a,b\n1,2\n3\n", "t.csv:3:2:"},
                                                       {"a,b\n1,2,3\n", "t.csv:2:3:"},
                                                       {"a,b\n1,\"open\n", "t.csv:2:2:"},
                                                       {"a,b\n\"x\"y,2\n", "t.csv:2:1:"}};
  for (const auto& [text, place] : cases) {
    EXPECT_THAT([&] { ParseCsv("t.csv", text); }, testing::ThrowsMessage<CsvError>(testing::StartsWith(place))) << text;
  }
}
