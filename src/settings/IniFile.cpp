#include "settings/IniFile.h"

#include "settings/AtomicReplace.h"
#include "settings/NameIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

namespace {
const char kOpenError[] = "Unable to open ini file.";
const char kNoSectionError[] = "Unable to locate specified key.";
const char kNoEntryError[] = "Unable to locate specified value.";

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The file's bytes, read straight into the string that holds them; `expected` is the size the
// file had when looked at, so that a file that did not change takes one read.
std::string ReadWholeFile(std::FILE *file, std::size_t expected) {
  std::string bytes(expected + 1, '\0');
  std::size_t used = 0;
  for (std::size_t got; (got = std::fread(&bytes[used], 1, bytes.size() - used, file)) != 0;) {
    used += got;
    if (used == bytes.size()) bytes.resize(2 * bytes.size());
  }
  bytes.resize(used);
  // A read that fails part way keeps only the lines read up to their line end: a line cut short
  // by the failure must not pass for a whole one. Without any line end (npos + 1 is 0) nothing
  // is kept.
  if (std::ferror(file)) bytes.erase(bytes.rfind('\n') + 1);
  return bytes;
}

// Merges lines into the store, finding each line's section and entry through indexes: scanning
// for them would make a load take time growing with the square of the number of entries.
class LoadTarget {
 public:
  explicit LoadTarget(CIniFile &ini) : m_ini(ini), m_sections(ini.m_names) {
    m_entries.reserve(ini.m_keys.capacity());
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
      MakeRoomForSection();
      m_ini.m_keys.emplace_back();
      // Sections mostly hold a few entries: room for them from the start saves regrowing both lists.
      m_ini.m_keys.back().names.reserve(kFewEntries);
      m_ini.m_keys.back().values.reserve(kFewEntries);
      m_ini.m_names.emplace_back(m_currentName);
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
  static constexpr std::size_t kFewSections = 8;

  // The three lists that hold a section grow together, and from a few sections on: each would
  // otherwise be regrown on its own at one, two and four sections.
  void MakeRoomForSection() {
    if (m_ini.m_keys.size() < m_ini.m_keys.capacity()) return;
    const std::size_t room = std::max(kFewSections, 2 * m_ini.m_keys.size());
    m_ini.m_keys.reserve(room);
    m_ini.m_names.reserve(room);
    m_entries.reserve(room);
  }

  CIniFile &m_ini;
  NameIndex m_sections;             // over m_ini.m_names
  std::vector<NameIndex> m_entries;  // one per section, over its names
  std::string_view m_currentName;    // within the bytes being loaded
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

  // A line without "=" sets the entry with the empty name to the line after its first character.
  const std::string_view::size_type equals = line.find('=');
  const std::size_t nameLength = equals == std::string_view::npos ? 0 : equals;
  const std::size_t valueStart = equals == std::string_view::npos ? 1 : equals + 1;
  target.SetEntry(std::string_view(line.data(), nameLength),
                  std::string_view(line.data() + valueStart, line.size() - valueStart));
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
  LoadBytes(ReadWholeFile(file.get(), status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0));
  return true;
}

void CIniFile::LoadBytes(std::string_view bytes) {
  LoadTarget target(*this);
  while (!bytes.empty()) {
    // A line is taken as its bytes: an embedded NUL is kept like any other character. Of its
    // line end, the LF and a CR directly before it go, so Windows and Linux files read alike; a
    // last line without a line end keeps all its bytes.
    const std::string_view::size_type newline = bytes.find('\n');
    const bool ended = newline != std::string_view::npos;
    std::string_view line(bytes.data(), ended ? newline : bytes.size());
    bytes.remove_prefix(ended ? newline + 1 : bytes.size());
    if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line too long to keep is left out, and the lines after it still count: a file edited
    // by hand loses no setting that follows such a line.
    if (line.size() <= kLongestLine) ParseLine(line, target);
  }
}

std::string CIniFile::Serialize() const {
  // The text's length first, so that it is written into one allocation instead of regrown.
  std::size_t length = 0;
  for (std::size_t i = 0; i < m_keys.size(); ++i) {
    const key &section = m_keys[i];
    if (section.names.empty()) continue;
    // "[name]" with its line end and the empty line after the entries; "name=value" with its line end.
    length += m_names[i].size() + 6;
    for (std::size_t j = 0; j < section.names.size(); ++j) length += section.names[j].size() + section.values[j].size() + 3;
  }
  std::string text;
  text.reserve(length);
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
