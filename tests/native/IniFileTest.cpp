/*
 * Tests the INI store through a real file: bytes are written, loaded, saved and read back byte for
 * byte. The cases cover the saved layout, merging of repeated sections and repeated loads, how
 * lines are split, lines too long, line ends and NUL bytes, saving through a temporary file,
 * numbers kept as text, the create flag, deletion and counts, and lookups over many names. Each
 * case works in a folder of its own, which SetUp makes and TearDown removes.
 */
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace {
// A folder of its own per case and run, so builds testing side by side do not share one.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder's name holds the steady clock's current count, so two runs at once get different
    // folders.
    m_folder = fs::temp_directory_path() /
               ("IniFileTest-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(m_folder);
    m_file = (m_folder / "datains.ini").string();
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // Binary mode keeps every byte as given, CRs included; each write replaces what the file held.
  void Write(const std::string &bytes) const { std::ofstream(m_file, std::ios::binary) << bytes; }
  std::string Read() const {
    std::ifstream in(m_file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A fresh store, so what it holds comes from these bytes alone; the load must succeed.
  CIniFile LoadBytes(const std::string &bytes) const {
    Write(bytes);
    CIniFile ini;
    ini.SetFilePath(m_file);
    EXPECT_TRUE(ini.Load());
    return ini;
  }
  // The result of Save is not checked here; the cases that care about it call Save again
  // themselves.
  std::string SaveBytes(CIniFile &ini) const {
    ini.SetFilePath(m_file);
    ini.Save();
    return Read();
  }

  fs::path m_folder;
  std::string m_file;
};
}  // namespace

TEST_F(IniFileTest, SaveWritesCrLfAndAnEmptyLineAfterEverySectionWithEntries) {
  CIniFile ini;
  ini.SetString("Default Parameters", "Layer", "WALLS", true);
  ini.SetString("Default Parameters", "Lisp command", "MYCMD", true);
  ini.SetInt("Default Parameters", "Color", 1, true);
  ini.SetString("Emptied", "gone", "1", true);
  // The section outlives its last entry, but the expected bytes below leave it out.
  ini.DeleteEntry("Emptied", "gone");
  // The empty section name is written as "[]", and the spaces around the value and the inner '='
  // are kept.
  ini.SetString("", "loose", " spaced = text ", true);

  EXPECT_EQ(SaveBytes(ini),
            "[Default Parameters]\r\nLayer=WALLS\r\nLisp command=MYCMD\r\nColor=1\r\n\r\n"
            "[]\r\nloose= spaced = text \r\n\r\n");
}

TEST_F(IniFileTest, RepeatedSectionsAndRepeatedLoadsMergeInFirstCreationOrder) {
  CIniFile ini;
  ini.SetString("B", "x", "old", true);
  ini.SetString("Kept", "k", "v", true);
  // The file's B merges into the B already held, and its second [A] into its first, so x in A ends
  // as 3.
  Write("[A]\r\nx=1\r\n[B]\r\nx=2\r\n[A]\r\nx=3\r\n");
  ini.SetFilePath(m_file);
  ASSERT_TRUE(ini.Load());
  // A second load over the same content leaves three sections and the same values.
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.SectionCount(), 3);
  EXPECT_EQ(SaveBytes(ini), "[B]\r\nx=2\r\n\r\n[Kept]\r\nk=v\r\n\r\n[A]\r\nx=3\r\n\r\n");
}

TEST_F(IniFileTest, LineRules) {
  // A line before any header goes to the empty section, which the later "[]" section joins; a name
  // and value split at the first '=', spaces kept; ";note" is an ordinary name; "[[a]]" names the
  // section "a".
  CIniFile ini = LoadBytes(
      "before=1\n\n[S]\na=b=c\nabc\n [A]\nLayer = 0\n;note=x\n=lead\n"
      "[[a]]\nk=v\n[]\ne=1\n[lonely]\n");
  // "abc", " [A]" and "=lead" all set the entry with the empty name; the last wins.
  for (const auto &[section, name, value] : {std::tuple{"", "before", "1"}, {"", "e", "1"}, {"S", "a", "b=c"}, {"S", "Layer ", " 0"},
                                             {"S", ";note", "x"}, {"S", "", "lead"}, {"a", "k", "v"}})
    EXPECT_EQ(ini.GetString(section, name), value) << section << "/" << name;
  // a, "Layer ", ";note" and the empty name shared by three lines make four entries.
  EXPECT_EQ(ini.EntryCount("S"), 4);
  EXPECT_EQ(ini.FindSection("lonely"), -1) << "a header alone creates no section";

  EXPECT_EQ(LoadBytes("abc\n").GetString("", ""), "bc");
  EXPECT_EQ(LoadBytes(" [A]\n").GetString("", ""), "[A]");
}

TEST_F(IniFileTest, LookupsAreExactAndFailedLookupsOrLoadsReportWhatIsMissing) {
  CIniFile ini = LoadBytes("[Size]\nWindowWidth=640\n");
  const char *const key = "Unable to locate specified key.", *const value = "Unable to locate specified value.";
  // The last row finds its value and leaves the error as it was: it is never cleared.
  for (const auto &[section, entry, found, error] : {std::tuple{"size", "WindowWidth", "", key}, {"Size", "windowwidth", "", value},
                                                     {"Size ", "WindowWidth", "", key}, {"Size", "WindowWidth", "640", key}}) {
    EXPECT_EQ(ini.GetString(section, entry), found) << section << "/" << entry;
    EXPECT_EQ(ini.m_error, error) << section << "/" << entry;
  }

  CIniFile missing;
  missing.m_error = "earlier";
  missing.SetFilePath((m_folder / "missing.ini").string());
  // A file that is not there makes Load return false and leaves m_error untouched.
  EXPECT_FALSE(missing.Load());
  EXPECT_EQ(missing.m_error, "earlier") << "a missing file is not an error";
  // A folder in place of the file is a failure to open, and nothing is loaded.
  missing.SetFilePath(m_folder.string());
  EXPECT_FALSE(missing.Load());
  EXPECT_EQ(missing.m_error, "Unable to open ini file.");
  EXPECT_EQ(missing.SectionCount(), 0);
}

TEST_F(IniFileTest, ALineTooLongIsLeftOutAndTheLinesAfterItAreRead) {
  // The 3000-byte line is past the longest kept, so only x and z stay in A, and B after it is
  // still read.
  CIniFile ini = LoadBytes("[A]\r\nx=1\r\nc=" + std::string(3000, 'y') + "\r\nz=2\r\n[B]\r\nkept=1\r\n");
  EXPECT_EQ(ini.EntryCount("A"), 2);
  for (const auto &[section, name, value] : {std::tuple{"A", "x", "1"}, {"A", "z", "2"}, {"B", "kept", "1"}})
    EXPECT_EQ(ini.GetString(section, name), value) << section << "/" << name;

  // 2047 characters is the longest line kept, whatever its line end.
  const std::string longest = "v=" + std::string(2045, 'w');
  // "v=" and 2045 characters make exactly 2047 and are kept with CRLF, LF or no line end; one
  // character more drops the line, whatever follows it.
  for (const auto &[bytes, entries] : {std::pair{longest + "\r\nlast=1", 2}, {longest + "\nlast=1", 2}, {longest, 1},
                                       {"a=1\n" + longest + "w\r\nlast=1", 2}, {"a=1\n" + longest + "w", 1}})
    EXPECT_EQ(LoadBytes(bytes).EntryCount(""), entries) << bytes.size();
}

TEST_F(IniFileTest, LineEndsAndOddBytes) {
  // "a\rb" keeps its lone CR, "3\r\r\n" keeps one of its two CRs, and the last line is read
  // without a line end.
  CIniFile ini = LoadBytes("[A]\r\ncrlf=1\r\nlf=2\ninner=a\rb\r\ntwo=3\r\r\nlast=4");
  // Only the CR right before the LF goes.
  for (const auto &[name, value] : {std::pair{"crlf", "1"}, {"lf", "2"}, {"inner", "a\rb"}, {"two", "3\r"}, {"last", "4"}})
    EXPECT_EQ(ini.GetString("A", name), value) << name;

  // The length is given because the literal holds NULs: 17 bytes, and 21 once saved with CRLFs and
  // the closing empty line.
  const std::string withNul("[N]\nna\0me=va\0lue\n", 17);
  CIniFile nul = LoadBytes(withNul);
  EXPECT_EQ(nul.GetString("N", std::string("na\0me", 5)), std::string("va\0lue", 6));
  EXPECT_EQ(SaveBytes(nul), std::string("[N]\r\nna\0me=va\0lue\r\n\r\n", 21));
}

TEST_F(IniFileTest, SaveReplacesTheWholeFileOrNothing) {
  // The old file is longer than the new content, so a save that wrote over it in place would leave
  // old bytes at the end.
  Write(std::string(10000, 'x'));
  CIniFile ini;
  ini.SetString("A", "b", "c", true);
  EXPECT_EQ(SaveBytes(ini), "[A]\r\nb=c\r\n\r\n");
  EXPECT_TRUE(ini.Save());
  // After a successful save no temporary file is left beside the target.
  EXPECT_FALSE(fs::exists(m_file + ".tmp"));

  // The temporary file cannot be created: the old file stays as it was.
  const std::string old = "[Old]\r\nkeep=1\r\n\r\n";
  Write(old);
  // A folder at the temporary file's path keeps the temporary file from being created.
  fs::create_directory(m_file + ".tmp");
  EXPECT_FALSE(ini.Save()) << "a failed save says so";
  EXPECT_EQ(Read(), old);
  fs::remove(m_file + ".tmp");

  // The target cannot be replaced: no temporary file is left behind.
  const fs::path folderTarget = m_folder / "folder.ini";
  // A folder that holds something cannot be replaced by a file; it stays, and no temporary file is
  // left.
  fs::create_directories(folderTarget / "inside");
  ini.SetFilePath(folderTarget.string());
  EXPECT_FALSE(ini.Save());
  EXPECT_TRUE(fs::is_directory(folderTarget / "inside"));
  EXPECT_FALSE(fs::exists(folderTarget.string() + ".tmp"));
}

TEST_F(IniFileTest, NumbersAsText) {
  CIniFile ini;
  ini.SetInt("N", "int", -5, true);
  ini.SetDouble("N", "double", 1.5, true);
  EXPECT_EQ(ini.GetString("N", "int"), "-5");
  // A double is written in exponent form with six digits after the point.
  EXPECT_EQ(ini.GetString("N", "double"), "1.500000e+00");
  EXPECT_DOUBLE_EQ(ini.GetDouble("N", "double"), 1.5);

  // Leading blanks and a sign are read and the digits stop at the first other byte; no digits give
  // 0, and numbers past the 32-bit range give its end, e.g. twenty 9s give INT32_MAX.
  const std::pair<const char *, int> ints[] = {
      {" \t-42abc", -42},      {"+7", 7}, {"x1", 0}, {"", 0}, {"99999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"-99999999999999999999", INT32_MIN}};
  for (const auto &[text, number] : ints) {
    ini.SetString("N", "i", text, true);
    EXPECT_EQ(ini.GetInt("N", "i"), number) << '"' << text << '"';
  }
  ini.SetString("N", "d", " -2.5e1rest", true);
  EXPECT_DOUBLE_EQ(ini.GetDouble("N", "d"), -25.0);
  ini.SetString("N", "d", "none", true);
  EXPECT_EQ(ini.GetDouble("N", "d"), 0.0);
  // A missing section gives 0 and leaves the key error.
  EXPECT_EQ(ini.GetInt("missing", "i"), 0);
  EXPECT_EQ(ini.m_error, "Unable to locate specified key.");
}

TEST_F(IniFileTest, CreatingOnlyWhenAskedDeletingAndCounting) {
  CIniFile ini;
  ini.SetString("A", "x", "1", true);
  ini.SetString("A", "y", "2", true);
  ini.SetString("B", "z", "3", true);
  // Without create, neither a new entry nor a new section is made, while an existing entry is
  // still set.
  EXPECT_FALSE(ini.SetString("A", "new", "1", false)) << "a new entry only when asked for";
  EXPECT_FALSE(ini.SetString("C", "x", "1", false));
  EXPECT_TRUE(ini.SetString("A", "x", "1", false));
  // -1 tells an unknown section apart from one with no entries.
  EXPECT_EQ(ini.EntryCount("none"), -1);
  EXPECT_FALSE(ini.DeleteEntry("A", "none"));
  for (const char *name : {"x", "y"}) EXPECT_TRUE(ini.DeleteEntry("A", name)) << name;
  // The emptied section still exists with 0 entries; it is deleted only further down.
  EXPECT_EQ(ini.EntryCount("A"), 0);
  EXPECT_EQ(SaveBytes(ini), "[B]\r\nz=3\r\n\r\n") << "a section without entries is not written";
  EXPECT_FALSE(ini.DeleteSection("none"));
  EXPECT_TRUE(ini.DeleteSection("A"));
  EXPECT_EQ(ini.m_names, std::vector<std::string>{"B"});
  ini.Clear();
  EXPECT_EQ(ini.SectionCount(), 0);
  EXPECT_EQ(ini.m_path, m_file) << "Clear keeps the path";
}

TEST_F(IniFileTest, ManySectionsAndEntriesMergeByName) {
  // More names than a section scans before it indexes them, in the store before the load and in
  // the file, with every name of the file given twice.
  CIniFile ini;
  // S7 exists before the load, with 20 entries of its own.
  for (int j = 0; j < 20; ++j) ini.SetString("S7", "old" + std::to_string(j), "kept", true);
  std::string bytes;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 300; ++i) {
      bytes += "[S" + std::to_string(i) + "]\n";
      // Values are pass*1000+i+j, so the second pass wins, e.g. e39 in S150 ends as
      // 1000+150+39=1189.
      for (int j = 0; j < 40; ++j) bytes += "e" + std::to_string(j) + "=" + std::to_string(pass * 1000 + i + j) + "\n";
    }
  // A last, third S7 section overwrites one old entry and leaves the others.
  bytes += "[S7]\nold3=new\n";
  Write(bytes);
  ini.SetFilePath(m_file);
  ASSERT_TRUE(ini.Load());

  ASSERT_EQ(ini.SectionCount(), 300);
  // S7 was made before the load, so it stays first and S0 comes after it.
  EXPECT_EQ(ini.m_names[0], "S7") << "sections keep the order of first creation";
  EXPECT_EQ(ini.m_names[1], "S0");
  // 20 old entries and 40 from the file; the file's first entry, e0, comes after the old ones, at
  // position 20.
  EXPECT_EQ(ini.EntryCount("S7"), 60);
  EXPECT_EQ(ini.m_keys[0].names[3], "old3");
  EXPECT_EQ(ini.GetString("S7", "old3"), "new");
  EXPECT_EQ(ini.GetString("S7", "old4"), "kept");
  EXPECT_EQ(ini.m_keys[0].names[20], "e0");
  for (const int i : {0, 7, 150, 299}) {
    const std::string section = "S" + std::to_string(i);
    EXPECT_EQ(ini.EntryCount(section), i == 7 ? 60 : 40);
    EXPECT_EQ(ini.GetString(section, "e39"), std::to_string(1000 + i + 39)) << "the last value given wins";
  }

  const std::string saved = ini.Serialize();
  // The file is loaded again over the very content it gave, which must leave the saved text the
  // same.
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.Serialize(), saved) << "loading a file again changes nothing";
}
