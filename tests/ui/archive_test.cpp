// Exported cabinets: Save Cab to a ".zip" name and Load Cab of an archive, with the
// safe unpacking of entries from an archive someone else made.
#include <QDir>
#include <QTemporaryDir>

#include "files/zip_archive.h"
#include "link/appvars.h"
#include "support/zip_maker.h"
#include "ui/pages/tidbits_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// Decodes an archive written by the program itself; any refused entry would mean the writer
// produced a name the reader rejects, so the refusal list must be empty.
std::vector<ArchiveFile> unzip(const std::string& bytes) {
  ArchiveContents c;
  std::string error;
  EXPECT_TRUE(read_zip(bytes, c, error)) << error;
  EXPECT_TRUE(c.refused.empty());
  return c.files;
}

class Archive : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Both temporary folders must exist, or every path built with in() would point nowhere and the
    // tests would fail for the wrong reason.
    ASSERT_TRUE(show_dir.isValid());
    ASSERT_TRUE(import_dir.isValid());
  }
  TidbitsPage& page() { return *child<TidbitsPage>("TidbitsTabSheet"); }
  StringGrid& grid() { return *child<StringGrid>("TidbitsStringGrid"); }
  std::string in(const QTemporaryDir& d, const std::string& name) { return with_trailing_slash(ustr(d.path())) + name; }
  // Sorted by name and without "." and "..", so the expected lists can be compared in a fixed
  // order.
  static QStringList entries(const QTemporaryDir& d) { return QDir(d.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name); }
  // Imports from here: the tidbit folder becomes import_dir.
  void import_into_other_folder() {
    form();
    // TIDBITDIR decides where Load Cab unpacks the tidbits and the cabinet.
    TIDBITDIR = with_trailing_slash(ustr(import_dir.path()));
  }

  QTemporaryDir show_dir;   // where the tidbits of the show live
  QTemporaryDir import_dir; // the tidbit folder of the computer that imports
};

TEST_F(Archive, SaveCabToAZipNameWritesTheCabinetAndTheTidbitsUnderTheirNames) {
  const std::string a = in(show_dir, "intro.tid"), b = in(show_dir, "end.tid");
  ASSERT_TRUE(write_whole_file(a, "#1.10# \"Intro\"\n/ch/01/mix/on ,i 1\n"));
  ASSERT_TRUE(write_whole_file(b, "#1.10# \"End\"\n/ch/01/mix/on ,i 0\n"));
  grid().set_cell(1, SECTION_COL, "Act 1");
  grid().set_cell(1, TIDBIT_COL, "Intro");
  grid().set_cell(1, FILENAME_COL, qstr(a));
  grid().set_cell(3, TIDBIT_COL, "End");
  grid().set_cell(3, FILENAME_COL, qstr(b));
  // Row 2 stays empty and row 4 reuses intro.tid, so the archive must hold each tidbit only once:
  // three files in all, the cabinet first, then the tidbits in the order of first use.
  grid().set_cell(4, TIDBIT_COL, "Intro again");
  grid().set_cell(4, FILENAME_COL, qstr(a));
  const std::vector<CabinetRow> list = page().cabinet_rows();

  const std::string archive = path("Show.zip");
  // The listing before the save proves that the export leaves nothing else in dir, such as a loose
  // .cot file: only Show.zip is new.
  const QStringList before = QDir(dir.path()).entryList(QDir::Files);
  dialogs.save_answers.push_back(qstr(archive));
  page().SaveCabToolBtnClick();
  // CURRCAB takes the ".cot" form of the archive's name, although the file actually written is the
  // zip.
  EXPECT_EQ(CURRCAB, path("Show.cot"));
  QStringList after = before;
  after << "Show.zip";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), after); // nothing else beside the archive

  const std::vector<ArchiveFile> files = unzip(read(archive));
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "Show.cot");
  // Inside the archive the cabinet keeps the original absolute paths; only unpacking rewrites
  // them.
  EXPECT_EQ(files[0].data, cabinet_text(list)); // the paths as they were
  EXPECT_EQ(files[1].name, "intro.tid");
  EXPECT_EQ(files[1].data, read(a));
  EXPECT_EQ(files[2].name, "end.tid");
  EXPECT_TRUE(dialogs.messages.empty());

  // Another computer: the list comes back, its tidbits in that tidbit folder.
  page().ClearListToolBtnClick();
  import_into_other_folder();
  dialogs.open_answers.push_back({qstr(archive)});
  page().LoadCabToolButtonClick();
  EXPECT_TRUE(dialogs.messages.empty());
  // "end.tid" sorts before "intro.tid" in the name order of entries().
  EXPECT_EQ(entries(import_dir), (QStringList{"Show.cot", "end.tid", "intro.tid"}));
  EXPECT_EQ(read(in(import_dir, "intro.tid")), read(a));
  std::vector<CabinetRow> moved = list;
  for (CabinetRow& r : moved)
    if (!r.filename.empty()) r.filename = in(import_dir, file_name_of(r.filename));
  const std::vector<CabinetRow> loaded = page().cabinet_rows();
  // Only the first four rows are compared, the rows that were filled or left empty on purpose
  // above.
  EXPECT_EQ(std::vector<CabinetRow>(loaded.begin(), loaded.begin() + 4), std::vector<CabinetRow>(moved.begin(), moved.begin() + 4));
  // After an import CURRCAB is the bare cabinet name, not a path.
  EXPECT_EQ(CURRCAB, "Show.cot");
  // The unpacked cabinet is written back to disk with the moved paths.
  EXPECT_EQ(read(in(import_dir, "Show.cot")), cabinet_text(std::vector<CabinetRow>(moved.begin(), moved.begin() + 4)));
}

TEST_F(Archive, EntriesThatWouldLandOutsideTheTidbitFolderAreRefused) {
  const std::string archive = path("Evil.zip");
  // The first four names leave the folder by a parent step, a leading slash, or a drive letter;
  // link.tid is stored as a symbolic link; "folder/" is a folder entry; the cabinet's one row
  // points at a Windows path.
  ASSERT_TRUE(write_whole_file(archive, make_zip({{"../escape.tid", "x"},
                                                  {"/abs.tid", "x"},
                                                  {"sub/../../deep.tid", "x"},
                                                  {"C:\\win.tid", "x"},
                                                  {"link.tid", "/etc/passwd", true},
                                                  {"folder/ok.tid", "fine"},
                                                  {"folder/", ""},
                                                  {"Evil.cot", cabinet_text({{"", "Ok", "C:\\Shows\\ok.tid"}})}})));
  import_into_other_folder();
  dialogs.open_answers.push_back({qstr(archive)});
  page().LoadCabToolButtonClick();

  // "folder/ok.tid" lands as "ok.tid" directly in import_dir, and the folder entry creates no
  // subfolder.
  EXPECT_EQ(entries(import_dir), (QStringList{"Evil.cot", "ok.tid"}));
  EXPECT_EQ(read(in(import_dir, "ok.tid")), "fine");
  const QDir parent = QDir(import_dir.path() + "/..");
  EXPECT_FALSE(parent.exists("escape.tid"));
  EXPECT_FALSE(parent.exists("deep.tid"));
  // Every refusal is gathered into one message rather than one box per entry.
  ASSERT_EQ(dialogs.messages.size(), 1u); // the refusals; then the tidbit of row 1 loads fine
  const std::string& m = dialogs.messages[0];
  for (const char* name : {"../escape.tid", "/abs.tid", "sub/../../deep.tid", "C:\\win.tid"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(m.find(std::string("Archive entry ") + name + " was not unpacked: its path leads outside the tidbit folder"),
              std::string::npos);
  }
  EXPECT_NE(m.find("Archive entry link.tid was not unpacked: it is a link"), std::string::npos);
  // The row's Windows path is reduced to its file name and found in the tidbit folder, where
  // ok.tid was unpacked.
  EXPECT_EQ(ustr(grid().cell(1, FILENAME_COL)), in(import_dir, "ok.tid"));
}

TEST_F(Archive, AnArchiveWithoutItsCabinetLeavesTheUnpackedFiles) {
  const std::string archive = path("Show.zip");
  // The cabinet looked for is named after the archive, Show.cot; Other.cot does not stand in for
  // it.
  ASSERT_TRUE(write_whole_file(archive, make_zip({{"a.tid", "1"}, {"Other.cot", ""}})));
  import_into_other_folder();
  dialogs.open_answers.push_back({qstr(archive)});
  page().LoadCabToolButtonClick();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Cabinet file " + in(import_dir, "Show.cot") + " does not exist");
  // Files unpacked before the missing cabinet was noticed are left in place.
  EXPECT_EQ(entries(import_dir), (QStringList{"Other.cot", "a.tid"}));
}

TEST_F(Archive, BytesThatAreNoArchiveChangeNothing) {
  grid().set_cell(1, TIDBIT_COL, "Keep");
  const std::string archive = path("Broken.ZIP"); // any case of the extension is an archive
  // Text that merely looks like a cabinet, under a ".ZIP" name, must be treated as an archive and
  // fail.
  ASSERT_TRUE(write_whole_file(archive, ",Section,Tidbit,Filename\n,a,b,c\n"));
  import_into_other_folder();
  dialogs.open_answers.push_back({qstr(archive)});
  page().LoadCabToolButtonClick();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind from position 0 checks that the message starts with this text; a reason from the reader
  // may follow.
  EXPECT_EQ(dialogs.messages[0].rfind("Archive " + archive + " cannot be read", 0), 0u);
  EXPECT_EQ(grid().cell(1, TIDBIT_COL), "Keep");
  // A failed read unpacks nothing and leaves the grid as it was.
  EXPECT_TRUE(entries(import_dir).isEmpty());
}

TEST_F(Archive, ExportReportsTidbitsItCouldNotTake) {
  const std::string a = in(show_dir, "same.tid");
  QTemporaryDir other;
  // Same file name as a but in another folder: both would be "same.tid" in the archive, so the
  // second cannot be taken.
  const std::string b = with_trailing_slash(ustr(other.path())) + "same.tid";
  ASSERT_TRUE(write_whole_file(a, "a"));
  ASSERT_TRUE(write_whole_file(b, "b"));
  grid().set_cell(1, FILENAME_COL, qstr(a));
  grid().set_cell(2, FILENAME_COL, qstr(b));
  grid().set_cell(3, FILENAME_COL, qstr(in(show_dir, "gone.tid")));
  const std::string archive = path("Show.zip");
  page().EXPORTTOZIP(archive);
  const std::vector<ArchiveFile> files = unzip(read(archive));
  ASSERT_EQ(files.size(), 2u);
  // files[0] is the cabinet; files[1] is the first same.tid, the one from show_dir.
  EXPECT_EQ(files[1].data, "a");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Tidbit file " + b + " was not exported"), std::string::npos);
  // The name clash and the missing file are reported together in the single message.
  EXPECT_NE(dialogs.messages[0].find("Tidbit file " + in(show_dir, "gone.tid") + " does not exist"), std::string::npos);
}

} // namespace
} // namespace cuebench::test
