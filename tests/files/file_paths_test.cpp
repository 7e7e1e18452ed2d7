// Path pieces: the extension is the file name's, never a folder's.
#include <gtest/gtest.h>

#include "files/file_paths.h"

namespace cuebench {
namespace {

TEST(FilePaths, TheExtensionIsTheFileNamesOwn) {
  struct Case {
    const char* path;
    const char* ext;
    const char* as_cot;
  };
  for (const Case c : {Case{"/shows/Show.zip", ".zip", "/shows/Show.cot"}, Case{"Show.ZIP", ".ZIP", "Show.cot"},
                       Case{"/my.shows/Show", "", "/my.shows/Show.cot"}, Case{"C:\\my.shows\\Show", "", "C:\\my.shows\\Show.cot"},
                       Case{"a.b.tid", ".tid", "a.b.cot"}, Case{".hidden", ".hidden", ".cot"}, Case{"", "", ".cot"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(file_ext_of(c.path), c.ext);
    EXPECT_EQ(change_file_ext(c.path, ".cot"), c.as_cot);
  }
}

TEST(FilePaths, AFolderEndsInOneSlash) {
  // A slash is added only when one is missing, and an empty path becomes a single slash.
  EXPECT_EQ(with_trailing_slash("/a/b"), "/a/b/");
  EXPECT_EQ(with_trailing_slash("/a/b/"), "/a/b/");
  EXPECT_EQ(with_trailing_slash(""), "/");
}

} // namespace
} // namespace cuebench
