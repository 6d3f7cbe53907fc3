// Loading a large INI file: 50,000 entries in one section, then 5,000 sections of one entry.
// Lookups by scanning made such a load grow with the square of its entries.
#include "settings/IniFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
constexpr int kEntries = 50000, kSections = 5000, kRuns = 3;
}  // namespace

int main() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lumvex-bench-ini-load.ini";
  {
    std::ofstream out(file, std::ios::binary);
    out << "[Entries]\r\n";
    for (int i = 0; i < kEntries; ++i) out << "key" << i << '=' << i << "\r\n";
    for (int i = 0; i < kSections; ++i) out << "[Section" << i << "]\r\nkey=" << i << "\r\n";
  }
  double best = 0;
  for (int run = 0; run < kRuns; ++run) {
    CIniFile ini;
    ini.SetFilePath(file.string());
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = ini.Load();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!loaded || ini.SectionCount() != kSections + 1 || ini.EntryCount("Entries") != kEntries) {
      std::fprintf(stderr, "the bench file did not load in full: no figures\n");
      std::filesystem::remove(file);
      return 1;
    }
    best = run == 0 ? ms : std::min(best, ms);
  }
  std::filesystem::remove(file);
  std::printf("ini_load_55k_entries_ms %.1f ms\n", best);
  return 0;
}
