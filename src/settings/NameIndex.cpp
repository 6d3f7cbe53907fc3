#include "settings/NameIndex.h"

#include <functional>
#include <string>

namespace {
// The longest list scanned rather than hashed.
constexpr std::size_t kScanned = 8;

// Names are compared for equality only: lengths first, then the bytes, without the ordering a
// full comparison works out.
bool Same(const std::string &held, std::string_view name) {
  return held.size() == name.size() && std::char_traits<char>::compare(held.data(), name.data(), name.size()) == 0;
}
}  // namespace

NameIndex::NameIndex(const std::vector<std::string> &names) {
  if (names.size() > kScanned) Rebuild(names);
}

std::size_t NameIndex::Find(const std::vector<std::string> &names, std::string_view name) const {
  if (m_slots.empty()) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (Same(names[i], name)) return i;
    return kMissing;
  }
  const std::size_t held = m_slots[SlotOf(names, name)];
  return held == 0 ? kMissing : held - 1;
}

void NameIndex::Added(const std::vector<std::string> &names) {
  if (m_slots.empty()) {
    if (names.size() > kScanned) Rebuild(names);
    return;
  }
  // At most half the slots in use keeps the runs of linear probing short.
  if (2 * (m_count + 1) > m_slots.size()) {
    Rebuild(names);
    return;
  }
  const std::size_t slot = SlotOf(names, names.back());
  if (m_slots[slot] != 0) return;  // an earlier equal name keeps its place
  m_slots[slot] = names.size();
  ++m_count;
}

std::size_t NameIndex::SlotOf(const std::vector<std::string> &names, std::string_view name) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = std::hash<std::string_view>()(name) & mask;; slot = (slot + 1) & mask) {
    const std::size_t held = m_slots[slot];
    if (held == 0 || Same(names[held - 1], name)) return slot;
  }
}

void NameIndex::Rebuild(const std::vector<std::string> &names) {
  std::size_t size = 4 * kScanned;
  while (size < 2 * names.size() + 2) size *= 2;
  m_slots.assign(size, 0);
  m_count = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::size_t slot = SlotOf(names, names[i]);
    if (m_slots[slot] != 0) continue;
    m_slots[slot] = i + 1;
    ++m_count;
  }
}
