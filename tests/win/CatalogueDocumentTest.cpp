// The document: its explorer state, read beside the module when it is made and written when it
// goes, and the scan of real folders into its catalogue.
#include "catalogue/Ombra3Doc.h"
#include "ScratchFolder.h"
#include "catalogue/DwgData.h"
#include "catalogue/FolderScan.h"
#include "catalogue/StateFilePath.h"
#include "catalogue/TextCompare.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <mbstring.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Linked into this program, the document keeps its state beside the program itself.
std::string StateFile() {
  // GetModuleFileNameA with no module handle gives this test program's own path; if the call
  // fails, the buffer stays empty and that empty text is what gets composed.
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  return ComposeStateFilePath(program);
}

class ExplorerState : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // Deletes the state file and any .tmp file beside it, both before and after each case, so no
  // case reads a file another one left behind.
  static void Clean() {
    DeleteFileA(StateFile().c_str());
    DeleteFileA((StateFile() + ".tmp").c_str());
  }
};

// Every value the document keeps, in the order of the file.
std::string Values(const COmbra3Doc &d) {
  // The fields are joined with '|' in the order of the file's sections. The defaults give
  // "|||100|0|0|0|0|0": three empty texts, then a splitter size of 100.
  std::ostringstream out;
  out << d.m_strPath << "|" << d.m_strName << "|" << d.m_strShellPath << "|" << d.m_nSplitterSize << "|" << d.m_nWindowWidth
      << "|" << d.m_nWindowHeight << "|" << d.m_nPictureWidth << "|" << d.m_nPictureHeight << "|" << d.m_nSort;
  return out.str();
}

TEST_F(ExplorerState, WithoutAFileTheDefaultsAreUsedAndEveryKeyIsWrittenAtTheEnd) {
  // Making the document sets g_pDoc and reads the state; destroying it clears g_pDoc and writes
  // the file.
  auto document = std::make_unique<COmbra3Doc>();
  EXPECT_EQ(g_pDoc, document.get());
  EXPECT_EQ(document->m_iniFile.m_path, StateFile());
  EXPECT_EQ(Values(*document), "|||100|0|0|0|0|0");
  EXPECT_EQ(GetFileAttributesA(StateFile().c_str()), INVALID_FILE_ATTRIBUTES);  // read only; written when the call ends
  document.reset();
  EXPECT_EQ(g_pDoc, nullptr);
  EXPECT_EQ(Content(StateFile()),
            "[CurrentPath]\r\nPath=\r\nName=\r\nShellPath=\r\n\r\n"
            "[Size]\r\nSplitterSize=100\r\nWindowWidth=0\r\nWindowHeight=0\r\n\r\n"
            "[View]\r\nPictureWidth=0\r\nPictureHeight=0\r\nSort=0\r\n\r\n");
}

TEST_F(ExplorerState, AnExistingFileKeepsItsOrderItsOtherEntriesAndItsNumbersWithinWhatCanBeShown) {
  // The file's sections are out of order, hold a key and a section the document does not know, and
  // hold numbers that are not plain. The expected values show "640px" read as 640, "wide" keeping
  // the default 100, and "-3" giving 0.
  std::ofstream(StateFile(), std::ios::binary)
      << "[View]\r\nSort=7\r\nTheme=dark\r\nPictureHeight=200\r\n\r\n[Notes]\r\nowner=me\r\n\r\n"
         "[CurrentPath]\r\nName=door.dwg\r\nPath=Z:\\blocks\r\n\r\n"
         "[Size]\r\nSplitterSize=wide\r\nWindowWidth=640px\r\nWindowHeight=-3\r\n";
  {
    COmbra3Doc document;
    EXPECT_EQ(Values(document), "Z:\\blocks|door.dwg||100|640|0|0|200|7") << "numbers are read as plain decimals";
    // The name is changed only after reading, so the written Name=window.dwg proves the file is
    // written from the members when the document is destroyed. Missing keys such as PictureWidth
    // and ShellPath are added at the end of their sections.
    document.m_strName = "window.dwg";
  }
  EXPECT_EQ(Content(StateFile()),
            "[View]\r\nSort=7\r\nTheme=dark\r\nPictureHeight=200\r\nPictureWidth=0\r\n\r\n[Notes]\r\nowner=me\r\n\r\n"
            "[CurrentPath]\r\nName=window.dwg\r\nPath=Z:\\blocks\r\nShellPath=\r\n\r\n"
            "[Size]\r\nSplitterSize=100\r\nWindowWidth=640\r\nWindowHeight=0\r\n\r\n");
}

const char kDwg[] = ".dwg";

std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names;
  for (int i = 0; i < g_pCatalogue->GetSize(); ++i) names.push_back((*g_pCatalogue)[i].m_strDwgName);
  return names;
}

// The folder's entries as the file system lists them, lowered, keeping only `wanted`.
std::vector<std::string> ListingOrderOf(const ScratchFolder &folder, std::vector<std::string> wanted) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder.Path())) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) names.push_back(name);
  }
  return names;
}

void SetLastWrite(const std::string &path, long long unixSeconds) {
  // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileA open a directory, which the ".dwg" folder needs.
  const HANDLE file =
      CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // FILETIME counts 100 ns ticks from 1601, which is 11644473600 s before 1970. So 946684800
  // becomes (946684800 + 11644473600) × 10^7 = 125911584000000000 ticks.
  const unsigned long long ticks = (static_cast<unsigned long long>(unixSeconds) + 11644473600ull) * 10000000ull;
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SetFileTime(file, nullptr, nullptr, &time);
  CloseHandle(file);
}

class CatalogueScan : public ExplorerState {
 protected:
  void TearDown() override {
    EmptyCatalogue();
    // The document must be destroyed before the base TearDown, or the state file it writes would
    // outlive the case.
    m_document.reset();  // it writes its state, which the base removes
    ExplorerState::TearDown();
  }
  std::unique_ptr<COmbra3Doc> m_document = std::make_unique<COmbra3Doc>();
};

TEST_F(CatalogueScan, TakesDrawingsInListingOrderWithTheirTimeAndSizeUnmarked) {
  ScratchFolder folder("scan");
  SetLastWrite(folder.File("Small.dwg", std::string(12, 'x').c_str()), 946684800);      // 2000-01-01
  SetLastWrite(folder.File("large.dwg", std::string(70000, 'x').c_str()), 4102444800);  // 2100-01-01, past 32-bit seconds
  folder.File("c.txt", "");
  CreateDirectoryA(folder.File("old.dwg").c_str(), nullptr);
  // The test expects this directory named ".dwg" in the catalogue with size 0, while the directory
  // "old.dwg" is left out.
  CreateDirectoryA(folder.File(".dwg").c_str(), nullptr);
  SetLastWrite(folder.File(".dwg"), 1234567890);  // 2009-02-13
  // The second pass checks that rescanning marked records gives the same names, each appearing
  // once and unmarked.
  for (int scan = 0; scan < 2; ++scan) {
    ASSERT_TRUE(ScanFolder(folder.Path(), kDwg));
    EXPECT_EQ(CatalogueNames(), ListingOrderOf(folder, {"small.dwg", "large.dwg", ".dwg"}));
    for (int i = 0; i < g_pCatalogue->GetSize(); ++i) {
      DwgData &record = (*g_pCatalogue)[i];
      EXPECT_FALSE(record.IsSelected()) << "scan " << scan;
      const auto expected = record.m_strDwgName == "small.dwg"   ? std::make_pair(946684800LL, 12u)
                            : record.m_strDwgName == "large.dwg" ? std::make_pair(4102444800LL, 70000u)
                                                                 : std::make_pair(1234567890LL, 0u);
      EXPECT_EQ(std::make_pair(record.m_tLastWrite, record.m_nFileSize), expected) << record.m_strDwgName;
      record.Select();  // a second scan gives them unmarked
    }
  }
  EXPECT_EQ(std::filesystem::current_path().string(), folder.Path()) << "the scanned folder becomes the current directory";
  EXPECT_EQ(m_document->m_strPath, folder.Path()) << "and the shown folder";
}

TEST_F(CatalogueScan, EmptyUnlistableOrMissingFoldersLeaveAnEmptyCatalogue) {
  ScratchFolder folder("unlistable"), empty("empty");
  folder.File("plan.dwg", "");
  // Each pass first fills the catalogue with plan.dwg, then scans the path under test. Only the
  // empty folder reports success, yet all three clear the catalogue and become the shown folder.
  for (const std::string &path : {empty.Path(), folder.File("no such folder"), folder.File("plan.dwg")}) {
    ASSERT_TRUE(ScanFolder(folder.Path(), kDwg));
    ASSERT_EQ(g_pCatalogue->GetSize(), 1);
    EXPECT_EQ(ScanFolder(path, kDwg), path == empty.Path()) << path;
    EXPECT_EQ(g_pCatalogue->GetSize(), 0) << path;
    EXPECT_EQ(m_document->m_strPath, path);
  }
  // After the last pass, which fails on a file, the current directory is the one set by that
  // pass's first scan of the folder.
  EXPECT_EQ(std::filesystem::current_path().string(), folder.Path()) << "a folder that is not there cannot become current";
  EXPECT_TRUE(ScanFolder("C:\\", kDwg)) << "a drive root despite its own separator";
  EXPECT_EQ(std::filesystem::current_path().string(), "C:\\");
}

// Only the sign of a comparison is checked, so results are reduced to -1, 0 or 1 before they are
// matched.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(CompareNoCase, AgreesWithTheRunTime) {
  // ASCII takes a quicker path than the run time's comparison: both must order alike, also for
  // the signs between "Z" and "a" and for bytes past ASCII.
  const char *texts[] = {"",       "a",        "A",     "b", "_", "[",    "^",    "`",     "{",     "~", "plan", "PLAN",
                         "plan-a", "plan.dwg", "plan2", "Z", "z", "\xC4", "\xE4", "a\xC4", "a\xE4", "b", "\xFF"};
  // There are 23 texts, so 529 ordered pairs. "_", "[", "^" and "`" fall between the upper- and
  // lower-case letters, and "{" and "~" fall after "z". Their order therefore depends on which
  // case a comparison folds to.
  for (const char *a : texts)
    for (const char *b : texts)
      EXPECT_EQ(Sign(CompareNoCase(a, b)),
                Sign(_mbsicmp(reinterpret_cast<const unsigned char *>(a), reinterpret_cast<const unsigned char *>(b))))
          << '"' << a << "\" \"" << b << '"';
}
}  // namespace
