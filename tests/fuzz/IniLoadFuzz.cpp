// Any file loads without harm, and what the store saves loads back to the same content:
// sections and entries, their order, and the bytes of every name and value.
#include "settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
bool SameContent(const CIniFile &a, const CIniFile &b) {
  if (a.m_names != b.m_names || a.m_keys.size() != b.m_keys.size()) return false;
  for (std::size_t i = 0; i < a.m_keys.size(); ++i) {
    if (a.m_keys[i].names != b.m_keys[i].names || a.m_keys[i].values != b.m_keys[i].values) return false;
  }
  return true;
}

bool WellFormed(const CIniFile &ini) {
  if (ini.m_names.size() != ini.m_keys.size()) return false;
  for (const CIniFile::key &section : ini.m_keys) {
    // Loading creates a section only for an entry, so none is empty.
    if (section.names.empty() || section.names.size() != section.values.size()) return false;
  }
  return true;
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  CIniFile loaded;
  loaded.LoadBytes(bytes);
  Check(WellFormed(loaded));

  // Saving writes out nothing but this content, so the same content read back also saves the same.
  const std::string saved = loaded.Serialize();
  CIniFile reloaded;
  reloaded.LoadBytes(saved);
  Check(SameContent(loaded, reloaded));

  // Loading a file over its own content changes nothing.
  loaded.LoadBytes(bytes);
  Check(SameContent(loaded, reloaded));
  return 0;
}
