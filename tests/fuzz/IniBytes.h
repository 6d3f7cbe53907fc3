// Loads bytes into an INI store through a stream over memory, as Load reads its file, so that
// no input waits for a disk.
#pragma once

#include "settings/IniFile.h"

#include <cstddef>
#include <cstdio>
#include <memory>

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

// Loads `size` bytes at `data` into the store over what it holds.
inline void LoadBytes(CIniFile &ini, const void *data, std::size_t size) {
  // A stream over no bytes cannot be opened: an empty file has nothing to load anyway.
  if (size == 0) return;
  // The stream's buffer on the stack: one allocation less for every load.
  char buffer[BUFSIZ];
  const std::unique_ptr<std::FILE, FileCloser> file(fmemopen(const_cast<void *>(data), size, "rb"));
  if (!file || std::setvbuf(file.get(), buffer, _IOFBF, sizeof buffer) != 0) __builtin_trap();
  ini.LoadFrom(file.get());
}
