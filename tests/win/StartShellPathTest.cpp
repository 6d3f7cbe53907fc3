// The start folder's shell path, put together from the names the shell really gives (Wine's
// here).
#include "host/StartShellPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Runs MakeStartShellPath on a buffer of `capacity` bytes prefilled with '#', so bytes it does not
// write stay visible; the result is cut at the first NUL it writes.
std::string StartShellPath(const std::string &folder, size_t capacity = 260) {
  std::string out(capacity, '#');
  MakeStartShellPath(folder.c_str(), out.data(), capacity);
  return out.c_str();
}

TEST(StartShellPath, DrivesAndNetworkFoldersByTheirShellNamesLeftEmptyWhenTooLong) {
  EXPECT_EQ(StartShellPath("C:\\Proj\\plan.dwg"), "Desktop\\My Computer\\ (C:)\\Proj\\");
  EXPECT_EQ(StartShellPath("z:\\blocks\\"), "Desktop\\My Computer\\ (Z:)\\blocks\\");
  EXPECT_EQ(StartShellPath("C:plan.dwg"), "Desktop\\My Computer\\ (C:)") << "no folder: the drive itself";
  EXPECT_EQ(StartShellPath("\\\\server\\share\\dwg\\"), "Desktop\\My Network Places\\\\server\\share\\dwg\\");
  // "/" as LISP programs write it
  EXPECT_EQ(StartShellPath("C:/Proj/plan.dwg"), "Desktop\\My Computer\\ (C:)\\Proj\\");
  EXPECT_EQ(StartShellPath("//server/share/dwg/"), "Desktop\\My Network Places\\\\server\\share\\dwg\\");
  // The expected path is 31 characters, since 8 + 12 + 6 + 5 = 31, so 32 bytes hold it with its
  // NUL.
  EXPECT_EQ(StartShellPath("C:\\Proj\\", 32), "Desktop\\My Computer\\ (C:)\\Proj\\");
  // With 31 bytes there is no room for the NUL, and the result is empty rather than cut short.
  EXPECT_EQ(StartShellPath("C:\\Proj\\", 31), "");
  // A 250-character folder name goes past the default 260 bytes.
  EXPECT_EQ(StartShellPath("C:\\" + std::string(250, 'd') + "\\"), "");
}
}  // namespace
