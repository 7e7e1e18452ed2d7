// Archives in memory: what the writer builds reads back, and entries from an archive
// someone else made are reduced to bare names or refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "files/zip_archive.h"
#include "support/zip_maker.h"

namespace cuebench {
namespace {

using test::make_zip;

// The entries cover every byte value, an empty file and a long one. read_zip must give them back
// in build order with nothing refused.
TEST(ZipArchive, ReadsBackWhatItBuildsWhateverTheBytes) {
  std::string binary;
  for (int c = 0; c < 256; ++c) binary += static_cast<char>(c);
  const std::vector<ArchiveFile> files = {{"Show.cot", ",Section,Tidbit,Filename\n"}, {"empty.tid", ""},
                                          {"bytes.tid", binary}, {"long.tid", std::string(100000, 'x')}};
  std::string archive, error;
  ASSERT_TRUE(build_zip(files, archive, error)) << error;
  ArchiveContents contents;
  ASSERT_TRUE(read_zip(archive, contents, error)) << error;
  EXPECT_TRUE(contents.refused.empty());
  ASSERT_EQ(contents.files.size(), files.size());
  for (size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE(files[k].name);
    EXPECT_EQ(contents.files[k].name, files[k].name);
    EXPECT_EQ(contents.files[k].data, files[k].data);
  }
}

TEST(ZipArchive, RefusesEntriesThatWouldLandOutsideTheFolderAndSaysWhy) {
  ArchiveContents contents;
  std::string error;
  // The third field marks an entry as a link. The folder entry is neither kept nor refused, and
  // the file under it keeps only its bare name. Refused entries keep their full names, in archive
  // order.
  ASSERT_TRUE(read_zip(make_zip({{"../up.tid", "x"}, {"link.tid", "/etc/passwd", true}, {"folder/", ""},
                                 {"folder/ok.tid", "fine"}}),
                       contents, error));
  ASSERT_EQ(contents.files.size(), 1u);
  EXPECT_EQ(contents.files[0].name, "ok.tid");
  EXPECT_EQ(contents.files[0].data, "fine");
  ASSERT_EQ(contents.refused.size(), 2u);
  EXPECT_EQ(contents.refused[0].name, "../up.tid");
  EXPECT_EQ(contents.refused[0].reason, "its path leads outside the tidbit folder");
  EXPECT_EQ(contents.refused[1].name, "link.tid");
  EXPECT_EQ(contents.refused[1].reason, "it is a link");
}

TEST(ZipArchive, BytesThatAreNoArchiveAreRefusedWhole) {
  ArchiveContents contents;
  std::string error;
  // contents is reused across both reads, so each failed read must still leave its files empty.
  for (const std::string& bytes : {std::string("PK\x03\x04 not really"), std::string(",a,b,c\n")}) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(read_zip(bytes, contents, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(contents.files.empty());
  }
}

struct NameCase {
  const char* entry;
  const char* bare; // empty: refused
};

// Names the parameter in gtest output as the entry followed by its outcome.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.entry));
  if (*c.bare) *os << " gives " << testing::PrintToString(std::string(c.bare));
  else *os << " is refused";
}

class EntryName : public testing::TestWithParam<NameCase> {};

TEST_P(EntryName, IsReducedToABareNameOrRefused) {
  std::string reason;
  EXPECT_EQ(bare_entry_name(GetParam().entry, reason), GetParam().bare);
  // A reason is given exactly when the name is refused.
  EXPECT_EQ(reason.empty(), std::string(GetParam().bare) != "");
}

// Slash and backslash both separate folders, and a leading ./ is dropped. Two dots refuse a name
// only as a whole piece, so ..a.tid stands. Absolute names, drive-prefixed names, names ending in
// a dot piece and a colon in the last piece are all refused.
INSTANTIATE_TEST_SUITE_P(Names, EntryName,
                         testing::Values(NameCase{"a.tid", "a.tid"}, NameCase{"dir/sub/a.tid", "a.tid"},
                                         NameCase{"dir\\a.tid", "a.tid"}, NameCase{"./a.tid", "a.tid"},
                                         NameCase{"..a.tid", "..a.tid"}, NameCase{"../a.tid", ""},
                                         NameCase{"a/../b.tid", ""}, NameCase{"..", ""}, NameCase{"/a.tid", ""},
                                         NameCase{"\\a.tid", ""}, NameCase{"c:a.tid", ""}, NameCase{"", ""},
                                         NameCase{"dir/.", ""},
                                         // a bare name must read the same when it is archived again
                                         NameCase{"dir/t:a.tid", ""}, NameCase{"dir\\c:", ""}));

} // namespace
} // namespace cuebench
