// What the module asks the shell: the children button of an item from what its folder reports when
// asked, and the start folder's shell path from the names the shell really gives (Wine's here).
#include "explorer/ShellAttributes.h"
#include "host/StartShellPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A folder whose one item has `attributes`; it answers with those it is asked for.
class ReportingFolder : public IShellFolder {
 public:
  explicit ReportingFolder(ULONG attributes) : m_attributes(attributes) {}

  // Narrows the caller's requested bits to the item's own, so ChildrenButton learns only what it
  // asked for; a request lacking SFGAO_HASSUBFOLDER never sees that bit.
  HRESULT STDMETHODCALLTYPE GetAttributesOf(UINT, LPCITEMIDLIST *, SFGAOF *wanted) override {
    *wanted &= m_attributes;
    return S_OK;
  }
  // Refuses every interface and clears the out pointer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **out) override { return *out = nullptr, E_NOINTERFACE; }
  // Fixed counts with no deletion: each folder lives on the stack for one row.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE ParseDisplayName(HWND, IBindCtx *, LPWSTR, ULONG *, LPITEMIDLIST *, ULONG *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE EnumObjects(HWND, SHCONTF, IEnumIDList **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToObject(LPCITEMIDLIST, IBindCtx *, REFIID, void **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE BindToStorage(LPCITEMIDLIST, IBindCtx *, REFIID, void **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CompareIDs(LPARAM, LPCITEMIDLIST, LPCITEMIDLIST) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CreateViewObject(HWND, REFIID, void **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetUIObjectOf(HWND, UINT, LPCITEMIDLIST *, REFIID, UINT *, void **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDisplayNameOf(LPCITEMIDLIST, SHGDNF, STRRET *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetNameOf(HWND, LPCITEMIDLIST, LPCWSTR, SHGDNF, LPITEMIDLIST *) override { return E_NOTIMPL; }

 private:
  ULONG m_attributes;
};

TEST(ShellAttributes, ChildrenButtonFromWhatTheFolderReportsWhenAsked) {
  // Each row gives the item's attributes, whether non-folders are listed, and the value
  // ChildrenButton should return. A removable folder, or a folder listed with its files, gets 1
  // without sub-folders, and a non-folder gets 0 even with SFGAO_HASSUBFOLDER.
  const struct {
    const char *name;
    ULONG attributes;
    bool listNonFolders;
    int button;
  } rows[] = {
      {"a folder with sub-folders", SFGAO_FOLDER | SFGAO_HASSUBFOLDER, false, 1},
      {"a folder without", SFGAO_FOLDER, false, 0},
      {"a folder on removable media, contents unknown", SFGAO_FOLDER | SFGAO_REMOVABLE, false, 1},
      {"a folder listed with its files", SFGAO_FOLDER, true, 1},
      {"not a folder", SFGAO_REMOVABLE | SFGAO_HASSUBFOLDER, true, 0},
  };
  // One child id whose cb of 3 covers its two-byte size and one data byte; the folder never reads
  // it.
  const ITEMIDLIST child{{sizeof(USHORT) + 1, {0}}};
  for (const auto &row : rows) {
    ReportingFolder folder(row.attributes);
    EXPECT_EQ(ChildrenButton(&folder, &child, row.listNonFolders), row.button) << row.name;
  }
  EXPECT_EQ(ChildrenButton(nullptr, &child, false), 0) << "no folder to ask";
}

// Fills the buffer with '#' and returns the text up to the first NUL, so an empty result means a
// NUL was written at the start.
std::string StartShellPath(const std::string &folder, size_t capacity = 260) {
  std::string out(capacity, '#');
  MakeStartShellPath(folder.c_str(), out.data(), capacity);
  return out.c_str();
}

TEST(StartShellPath, DrivesAndNetworkFoldersByTheirShellNamesLeftEmptyWhenTooLong) {
  // A drive becomes its My Computer entry, the folder keeps a trailing backslash, and the file
  // name is dropped.
  EXPECT_EQ(StartShellPath("C:\\Proj\\plan.dwg"), "Desktop\\My Computer\\ (C:)\\Proj\\");
  EXPECT_EQ(StartShellPath("z:\\blocks\\"), "Desktop\\My Computer\\ (Z:)\\blocks\\");
  EXPECT_EQ(StartShellPath("C:plan.dwg"), "Desktop\\My Computer\\ (C:)") << "no folder: the drive itself";
  // A network path follows My Network Places with its leading backslashes kept.
  EXPECT_EQ(StartShellPath("\\\\server\\share\\dwg\\"), "Desktop\\My Network Places\\\\server\\share\\dwg\\");
  // "/" as LISP programs write it
  EXPECT_EQ(StartShellPath("C:/Proj/plan.dwg"), "Desktop\\My Computer\\ (C:)\\Proj\\");
  EXPECT_EQ(StartShellPath("//server/share/dwg/"), "Desktop\\My Network Places\\\\server\\share\\dwg\\");
  // The expected text is 31 characters (Desktop 7, My Computer 11, " (C:)" 5, Proj 4, and four
  // backslashes), so it fits 32 with its NUL; at 31 the text is left empty.
  EXPECT_EQ(StartShellPath("C:\\Proj\\", 32), "Desktop\\My Computer\\ (C:)\\Proj\\");
  EXPECT_EQ(StartShellPath("C:\\Proj\\", 31), "");
  // A 250-character folder pushes the result past the default capacity of 260, which also leaves
  // it empty.
  EXPECT_EQ(StartShellPath("C:\\" + std::string(250, 'd') + "\\"), "");
}
}  // namespace
