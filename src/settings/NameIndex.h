#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Finds a name's position in a list of names by its hash, so that a run of lookups and appends
// costs time in proportion to the names, where scanning the list each time costs their square.
// A short list is scanned all the same: that is quicker than hashing and needs no table. The
// index keeps positions only: every call is given the list it covers.
class NameIndex {
 public:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

  explicit NameIndex(const std::vector<std::string> &names = {});

  // The first position of `name` in `names`, as a scan in order finds it.
  std::size_t Find(const std::vector<std::string> &names, std::string_view name) const;
  // Takes in the name just appended to `names`.
  void Added(const std::vector<std::string> &names);

 private:
  // The slot holding the position of `name`, or the empty slot where it would go.
  std::size_t SlotOf(const std::vector<std::string> &names, std::string_view name) const;
  void Rebuild(const std::vector<std::string> &names);

  std::vector<std::size_t> m_slots;  // position + 1, 0 marking an empty slot; none while scanned
  std::size_t m_count = 0;           // slots in use
};
