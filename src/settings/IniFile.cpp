#include "settings/IniFile.h"

#include "settings/AtomicReplace.h"
#include "settings/NameIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace {
const char kOpenError[] = "Unable to open ini file.";
const char kNoSectionError[] = "Unable to locate specified key.";
const char kNoEntryError[] = "Unable to locate specified value.";

// A line must fit 2048 bytes with its terminator: 2047 characters at most.
const std::string::size_type kLineBudget = CIniFile::kLongestLine + 1;

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

enum class LineRead { Line, End, TooLong };

// Splits a file into lines a block at a time: a read per byte would cost a call and a stream
// lock for each byte, most of the time a load takes.
class LineReader {
 public:
  explicit LineReader(std::FILE *file) : m_file(file) {}

  // Reads the next line without its line end. The file is opened in binary mode and a CR
  // directly before the LF is dropped here, so Windows and Linux read alike. A line is taken
  // as its bytes: an embedded NUL is kept like any other character. A line too long to keep
  // is read to its end, so that the next read starts at the next line.
  LineRead Next(std::string &line) {
    line.clear();
    // Of a line, the budget and one byte more are kept: a longer line is too long to keep
    // anyway, and `cut` remembers that bytes were left out.
    bool cut = false;
    for (;;) {
      // A failed read must not pass a cut line off as a whole one.
      if (m_begin == m_end && !Fill()) {
        if (m_failed || (line.empty() && !cut)) return LineRead::End;
        return Kept(line, cut);
      }
      const char *const begin = m_block + m_begin;
      const std::size_t available = m_end - m_begin;
      const char *const newline = static_cast<const char *>(std::memchr(begin, '\n', available));
      const std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : available;
      const std::size_t room = kLineBudget + 1 - line.size();
      cut = cut || length > room;
      line.append(begin, std::min(length, room));
      m_begin += newline ? length + 1 : length;
      if (newline) {
        if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
        return Kept(line, cut);
      }
    }
  }

 private:
  static LineRead Kept(const std::string &line, bool cut) {
    return !cut && line.size() < kLineBudget ? LineRead::Line : LineRead::TooLong;
  }

  bool Fill() {
    if (m_failed) return false;
    m_begin = 0;
    m_end = std::fread(m_block, 1, sizeof m_block, m_file);
    m_failed = m_end == 0 && std::ferror(m_file);
    return m_end != 0;
  }

  std::FILE *m_file;
  // Smaller than the longest line kept, so that such a line is joined from blocks in every load
  // of a file that holds one, fuzzed ones included; a read from the stream's buffer costs little.
  char m_block[1024];
  std::size_t m_begin = 0, m_end = 0;
  bool m_failed = false;
};

// Merges lines into the store, finding each line's section and entry through indexes: scanning
// for them would make a load take time growing with the square of the number of entries.
class LoadTarget {
 public:
  explicit LoadTarget(CIniFile &ini) : m_ini(ini), m_sections(ini.m_names) {
    m_entries.reserve(ini.m_keys.size());
    for (const CIniFile::key &section : ini.m_keys) m_entries.emplace_back(section.names);
    // Lines before the first header belong to the section with the empty name.
    EnterSection(std::string_view());
  }

  // A header alone does not create its section: only an entry under it does.
  void EnterSection(std::string_view name) {
    m_current = m_sections.Find(m_ini.m_names, name);
    m_currentName = name;
  }

  void SetEntry(std::string_view name, std::string_view value) {
    if (m_current == NameIndex::kMissing) {
      m_current = m_ini.m_keys.size();
      m_ini.m_keys.emplace_back();
      // Sections mostly hold a few entries: room for them from the start saves regrowing both lists.
      m_ini.m_keys.back().names.reserve(kFewEntries);
      m_ini.m_keys.back().values.reserve(kFewEntries);
      m_ini.m_names.push_back(m_currentName);
      m_sections.Added(m_ini.m_names);
      m_entries.emplace_back();
    }
    CIniFile::key &record = m_ini.m_keys[m_current];
    NameIndex &entries = m_entries[m_current];
    const std::size_t found = entries.Find(record.names, name);
    if (found != NameIndex::kMissing) {
      record.values[found] = value;
      return;
    }
    record.names.emplace_back(name);
    record.values.emplace_back(value);
    entries.Added(record.names);
  }

 private:
  static constexpr std::size_t kFewEntries = 4;

  CIniFile &m_ini;
  NameIndex m_sections;             // over m_ini.m_names
  std::vector<NameIndex> m_entries;  // one per section, over its names
  std::string m_currentName;
  std::size_t m_current = NameIndex::kMissing;  // the current section's index, once it exists
};

void ParseLine(std::string_view line, LoadTarget &target) {
  if (line.empty()) return;

  if (line.front() == '[' && line.back() == ']') {
    // Every leading "[" and trailing "]" goes: [[a]] names a, [] the empty name.
    const std::string_view::size_type first = line.find_first_not_of('[');
    const std::string_view::size_type last = line.find_last_not_of(']');
    target.EnterSection(first <= last ? line.substr(first, last - first + 1) : std::string_view());
    return;
  }

  const std::string_view::size_type equals = line.find('=');
  if (equals == std::string_view::npos)
    target.SetEntry(std::string_view(), line.substr(1));
  else
    target.SetEntry(line.substr(0, equals), line.substr(equals + 1));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Decimal integer as atoi reads it, but saturating at the int range instead of
// overflowing.
int ParseInt(const std::string &text) {
  std::string::size_type i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) magnitude = limit;
  }
  if (negative) return static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}
}  // namespace

CIniFile::CIniFile() = default;

CIniFile::~CIniFile() = default;

void CIniFile::SetFilePath(std::string path) { m_path = std::move(path); }

bool CIniFile::Load() {
  struct stat status;
  if (::stat(m_path.c_str(), &status) != 0) return false;

  // A folder cannot be read as a file (Linux would open it and fail on the first read).
  FilePtr file((status.st_mode & S_IFMT) == S_IFDIR ? nullptr : std::fopen(m_path.c_str(), "rb"));
  if (!file) {
    m_error = kOpenError;
    return false;
  }
  LoadFrom(file.get());
  return true;
}

void CIniFile::LoadFrom(std::FILE *file) {
  LoadTarget target(*this);
  std::string line;
  line.reserve(kLineBudget + 1);
  LineReader lines(file);
  // A line too long to keep is left out, and the lines after it still count: a file edited
  // by hand loses no setting that follows such a line.
  for (LineRead read; (read = lines.Next(line)) != LineRead::End;)
    if (read == LineRead::Line) ParseLine(line, target);
}

std::string CIniFile::Serialize() const {
  std::string text;
  for (std::size_t i = 0; i < m_keys.size(); ++i) {
    const key &section = m_keys[i];
    if (section.names.empty()) continue;
    text += '[';
    text += m_names[i];
    text += "]\r\n";
    for (std::size_t j = 0; j < section.names.size(); ++j) {
      text += section.names[j];
      text += '=';
      text += section.values[j];
      text += "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

bool CIniFile::Save() {
  // Writing over the file in place would leave it cut short after a crash or on a
  // full disk. The content goes to a file beside it first and replaces the old one
  // only when it is complete on the disk; any failure leaves the old file as it was.
  const std::string content = Serialize();
  const std::string temporary = m_path + ".tmp";

  FilePtr file(std::fopen(temporary.c_str(), "wb"));
  if (!file) return false;

  bool complete = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
  complete = std::fflush(file.get()) == 0 && complete;
  complete = complete && CommitFileToDisk(file.get());
  complete = std::fclose(file.release()) == 0 && complete;

  if (complete && ReplaceFileAtomically(temporary, m_path)) return true;
  std::remove(temporary.c_str());
  return false;
}

std::string CIniFile::GetString(std::string section, std::string name) {
  const int i = FindSection(section);
  const int j = FindEntry(i, name);
  if (i == -1) {
    m_error = kNoSectionError;
    return std::string();
  }
  if (j == -1) {
    m_error = kNoEntryError;
    return std::string();
  }
  return m_keys[i].values[j];
}

bool CIniFile::SetString(std::string section, std::string name, std::string value, bool create) {
  int i = FindSection(section);
  if (i == -1) {
    if (!create) return false;
    m_keys.emplace_back();
    m_names.push_back(std::move(section));
    i = static_cast<int>(m_keys.size()) - 1;
  }
  key &record = m_keys[i];
  int j = FindEntry(i, name);
  if (j == -1) {
    if (!create) return false;
    record.names.push_back(std::move(name));
    record.values.emplace_back();
    j = static_cast<int>(record.names.size()) - 1;
  }
  record.values[j] = std::move(value);
  return true;
}

bool CIniFile::SetInt(std::string section, std::string name, int number, bool create) {
  return SetString(std::move(section), std::move(name), std::to_string(number), create);
}

int CIniFile::GetInt(std::string section, std::string name) { return ParseInt(GetString(std::move(section), std::move(name))); }

double CIniFile::GetDouble(std::string section, std::string name) {
  return std::strtod(GetString(std::move(section), std::move(name)).c_str(), nullptr);
}

bool CIniFile::SetDouble(std::string section, std::string name, double number, bool create) {
  char text[64];
  std::snprintf(text, sizeof text, "%e", number);
  return SetString(std::move(section), std::move(name), text, create);
}

bool CIniFile::DeleteEntry(std::string section, std::string name) {
  const int i = FindSection(section);
  const int j = FindEntry(i, name);
  if (j == -1) return false;
  key &record = m_keys[i];
  record.names.erase(record.names.begin() + j);
  record.values.erase(record.values.begin() + j);
  return true;
}

bool CIniFile::DeleteSection(std::string section) {
  const int i = FindSection(section);
  if (i == -1) return false;
  m_keys.erase(m_keys.begin() + i);
  m_names.erase(m_names.begin() + i);
  return true;
}

int CIniFile::SectionCount() const { return static_cast<int>(m_keys.size()); }

int CIniFile::EntryCount(std::string section) const {
  const int i = FindSection(section);
  return i == -1 ? -1 : static_cast<int>(m_keys[i].names.size());
}

void CIniFile::Clear() {
  m_keys.clear();
  m_names.clear();
}

int CIniFile::FindSection(const std::string &section) const {
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] == section) return static_cast<int>(i);
  }
  return -1;
}

int CIniFile::FindEntry(int sectionIndex, const std::string &name) const {
  if (sectionIndex < 0 || sectionIndex >= static_cast<int>(m_keys.size())) return -1;
  const std::vector<std::string> &names = m_keys[sectionIndex].names;
  for (std::size_t j = 0; j < names.size(); ++j) {
    if (names[j] == name) return static_cast<int>(j);
  }
  return -1;
}
