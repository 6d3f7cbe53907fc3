// The file commands: the shell file operation's lists and flags, delete to the recycle bin through
// the real shell, and file lists on the real OLE clipboard, read back by another process and pasted.
#include "DialogAnswerer.h"
#include "ScratchFolder.h"
#include "filecmd/FileListBlock.h"
#include "filecmd/ForFileCommands.h"
#include "filecmd/SelectionCommands.h"
#include "filecmd/ShellFileOp.h"
#include "fw/SharedFile.h"

#include <gtest/gtest.h>
#include <ole2.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {
namespace fs = std::filesystem;

DwgCatalogue Catalogue(std::initializer_list<const char *> names) {
  DwgCatalogue catalogue;
  for (const char *name : names) catalogue.Add(DwgData(name, 0, 0));
  return catalogue;
}

std::string ListBytes(const CShellFileOp &operation, int which) {
  const char *list = which == 0 ? operation.GetOperation().pFrom : operation.GetOperation().pTo;
  return list ? std::string(list, static_cast<size_t>(operation.GetListSize(which))) : std::string();
}

// A list short of a path it was given never reaches the shell; the source and destination lists
// are kept apart, and a fresh source list runs again.
TEST(ShellFileOp, ListShortOfAPathNeverReachesTheShellAndTheListsAreIndependent) {
  ScratchFolder folder("shell-op");
  const std::string source = folder.File("a.txt", "alpha"), target = folder.File("copy.txt");
  CShellFileOp operation;
  EXPECT_EQ(operation.GetOperation().pFrom, nullptr);
  ASSERT_TRUE(operation.AddFile(7, target.c_str()));
  EXPECT_EQ(operation.GetOperation().pFrom, nullptr);
  ASSERT_TRUE(operation.AddFile(0, source.c_str()));
  EXPECT_FALSE(operation.AddFile(0, nullptr));
  EXPECT_EQ(operation.CopyFiles(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(ListBytes(operation, 0), source + std::string(2, '\0'));
  operation.ClearFiles(0);
  EXPECT_EQ(operation.GetOperation().pFrom, nullptr);
  EXPECT_EQ(operation.GetListSize(0), 0);
  ASSERT_TRUE(operation.AddFile(0, source.c_str()));
  EXPECT_EQ(ListBytes(operation, 1), target + std::string(2, '\0'));
  EXPECT_EQ(operation.CopyFiles(), 0);
  EXPECT_EQ(Content(target), "alpha");
}

// Nothing marked asks nothing. Whatever flags were set, a delete runs with Allow Undo alone: it
// asks, and one answered No keeps the file and says it was aborted; with nothing to delete the
// shell is not called.
TEST(FileCommandDelete, ConfirmedDeleteMovesTheMarkedDrawingToTheTrash) {
  ScratchFolder folder("filecmd");
  const std::string name = "gone-" + std::to_string(GetTickCount64()) + ".dwg";
  folder.File(name, "drawing");
  folder.File("kept.dwg", "other");
  DwgCatalogue catalogue = Catalogue({"kept.dwg", name.c_str()});
  {
    DialogAnswerer yes(IDYES);
    EXPECT_NE(DeleteSelected(catalogue, folder.Path() + "\\"), 0);
    EXPECT_EQ(yes.Caption(), "");
  }
  {
    CShellFileOp operation;
    operation.SetFlags(FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI);
    EXPECT_EQ(operation.DeleteFiles(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(operation.GetFlags(), FOF_ALLOWUNDO);
    EXPECT_FALSE(operation.AnyOperationsAborted());
    operation.SetFlags(FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI);
    operation.AddFile(0, folder.File(name).c_str());
    DialogAnswerer no(IDNO);
    EXPECT_EQ(operation.DeleteFiles(), 0);
    EXPECT_EQ(no.Caption(), "Confirm file deletion");
    EXPECT_TRUE(operation.AnyOperationsAborted());
  }
  EXPECT_EQ(Content(folder.File(name)), "drawing");
  catalogue[1].Select();
  DialogAnswerer yes(IDYES);
  EXPECT_EQ(DeleteSelected(catalogue, folder.Path()), 0);
  EXPECT_EQ(yes.Caption(), "Confirm file deletion");
  EXPECT_FALSE(fs::exists(folder.File(name)));
  EXPECT_TRUE(fs::exists(folder.File("kept.dwg")));
  EXPECT_EQ(Content((TrashFiles() / name).string()), "drawing") << (TrashFiles() / name).string();
  RemoveFromTrash(name);
}

class OleEnvironment : public ::testing::Environment {
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};
const auto *const oleEnvironment = ::testing::AddGlobalTestEnvironment(new OleEnvironment);

// Runs the reader program beside this one and returns what it printed.
std::string ReadClipboardInAnotherProcess() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return "no pipe";
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = writeEnd;
  PROCESS_INFORMATION process{};
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  const std::string path = exe, reader = path.substr(0, path.find_last_of('\\') + 1) + "ClipboardTestReader.exe";
  const BOOL started = CreateProcessA(reader.c_str(), nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  std::string output = started ? "" : "reader did not start";
  if (started) {
    // The reader asks this process's clipboard windows for the data: keep them answering while
    // it runs, then read what it printed (a few lines, well within the pipe's buffer).
    const DWORD deadline = GetTickCount() + 10000;
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0 &&
           GetTickCount() < deadline) {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got) output.append(buffer, got);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
  return output;
}

// Puts a file-list block on the clipboard with the plain clipboard calls, as other programs do.
void PutOnClipboard(UINT format, const std::string &bytes) {
  HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  EXPECT_NE(SetClipboardData(format, block), nullptr);
  CloseClipboard();
  DestroyWindow(owner);
}

std::string WideList(const std::vector<std::wstring> &paths) {
  DROPFILES header{sizeof header, {}, FALSE, TRUE};
  std::wstring list;
  for (const std::wstring &path : paths) list += path + L'\0';
  list += L'\0';
  return std::string(reinterpret_cast<const char *>(&header), sizeof header) +
         std::string(reinterpret_cast<const char *>(list.data()), list.size() * 2);
}

TEST(ClipboardBlock, SharedFileGrowsInWholeStepsOfZeroedMemory) {
  fw::CSharedFile file;
  const std::string bytes(5020, 'p');
  ASSERT_TRUE(file.Write(bytes.data(), 20));
  ASSERT_TRUE(file.Write(bytes.data() + 20, 5000));
  const fw::CGlobalMemory block = file.Detach();
  EXPECT_EQ(file.GetLength(), 0u);
  const fw::CGlobalLock lock(block.get());
  ASSERT_EQ(lock.Size(), 8192u);
  EXPECT_EQ(std::string(static_cast<const char *>(lock.Data()), lock.Size()), bytes + std::string(8192 - 5020, '\0'));
}

TEST(ClipboardCopy, MarkedDrawingsAreReadBackByAnotherProcessAndPasteIntoAnotherFolderNoneMarkedPastesNothing) {
  ScratchFolder source("copy-source"), target("copy-target"), untouched("paste-target");
  for (const char *name : {"a.dwg", "b.dwg", "c.dwg"}) source.File(name, name);
  DwgCatalogue catalogue = Catalogue({"a.dwg", "b.dwg", "c.dwg"});
  catalogue[0].Select();
  catalogue[2].Select();
  ASSERT_TRUE(CopySelected(catalogue, source.Path()));
  EXPECT_EQ(ReadClipboardInAnotherProcess(), "offset=20 wide=0\n" + source.File("a.dwg") + "\n" + source.File("c.dwg") + "\n");
  EXPECT_TRUE(ForFileCommands().CanPaste());
  EXPECT_TRUE(PasteFiles(target.Path()));
  EXPECT_EQ(Content(target.File("a.dwg")), "a.dwg");
  EXPECT_EQ(Content(target.File("c.dwg")), "c.dwg");
  EXPECT_FALSE(fs::exists(target.File("b.dwg")));
  EXPECT_EQ(Content(source.File("a.dwg")), "a.dwg");

  ASSERT_TRUE(CopySelected(Catalogue({"a.dwg"}), source.Path()));
  EXPECT_EQ(ReadClipboardInAnotherProcess(), "offset=20 wide=0\n");
  EXPECT_FALSE(ForFileCommands().CanPaste());
  EXPECT_FALSE(PasteFiles(untouched.Path()));
  EXPECT_TRUE(fs::is_empty(untouched.Path()));
}

// Paste is offered when a drawing in any case is listed, and pastes every file listed; a list
// that would be read past its block's end, or text, is no list: nothing is offered or pasted.
TEST(ClipboardPaste, OfferedForADrawingInAnyCaseEveryFilePastesABrokenOrMissingListNothing) {
  ScratchFolder source("paste-source");
  const std::string notes = source.File("notes.txt", "notes"), drawing = source.File("x.DWG", "x");
  std::string pastEnd = EncodeFileList({drawing});
  pastEnd[1] = 0x10;  // the list's offset, 20, becomes 4116: past the block's end
  // The clipboard's format and content; Paste offered; the files pasted (none: Paste fails).
  const std::tuple<UINT, std::string, bool, std::vector<std::string>> rows[] = {
      {CF_HDROP, EncodeFileList({notes}), false, {"notes.txt"}},
      {CF_HDROP, EncodeFileList({notes, drawing}), true, {"notes.txt", "x.DWG"}},
      {CF_HDROP, pastEnd, false, {}},
      {CF_TEXT, drawing + '\0', false, {}}};
  for (const auto &[format, bytes, offered, pasted] : rows) {
    ScratchFolder target("paste-target");
    PutOnClipboard(format, bytes);
    ForFileCommands commands;
    EXPECT_EQ(commands.CanPaste(), offered) << format << "/" << pasted.size();
    EXPECT_EQ(commands.Paste(target.Path()), !pasted.empty()) << format << "/" << pasted.size();
    for (const std::string &name : pasted) EXPECT_EQ(Content(target.File(name)), Content(source.File(name)));
    EXPECT_EQ(fs::is_empty(target.Path()), pasted.empty()) << format << "/" << pasted.size();
  }
}

// The shell writes its lists in UTF-16: they are read as ANSI paths. A name outside the code
// page has no exact ANSI form: converted anyway, "図" would become the wildcard "?" and "plān"
// the other file "plan". Such a paste is refused as a whole, and the user is told which files
// could not be pasted.
TEST(ClipboardPaste, WideListsPasteInTheCodePageNamesOutsideItRefuseThePasteAndAreNamed) {
  // The names listed, and those that cannot be pasted.
  const std::vector<std::pair<std::vector<std::wstring>, std::vector<std::wstring>>> rows{
      {{L"\u56f3.dwg"}, {L"\u56f3.dwg"}},
      {{L"pl\u0101n.dwg"}, {L"pl\u0101n.dwg"}},
      {{L"notes.txt", L"pl\u0101n.dwg", L"\u56f3.dwg"}, {L"pl\u0101n.dwg", L"\u56f3.dwg"}},
      {{L"pl\u00e4n.dwg", L"notes.txt"}, {}},
  };
  ASSERT_EQ(GetACP(), 1252u);
  ScratchFolder source("codepage-source"), target("codepage-target");
  const std::wstring folder = fs::path(source.Path()).wstring() + L"\\";
  for (const wchar_t *name : {L"notes.txt", L"\u56f3.dwg", L"pl\u0101n.dwg", L"pl\u00e4n.dwg"})
    std::ofstream(fs::path(folder + name)) << "x";
  for (const auto &[listed, unpastable] : rows) {
    std::vector<std::wstring> paths;
    for (const std::wstring &name : listed) paths.push_back(folder + name);
    PutOnClipboard(CF_HDROP, WideList(paths));
    DialogAnswerer ok(IDOK);
    EXPECT_EQ(ForFileCommands().Paste(target.Path()), unpastable.empty());
    EXPECT_EQ(ok.Caption(), unpastable.empty() ? "" : "Paste");
    const std::wstring message = ok.Text();
    for (const std::wstring &name : listed)
      EXPECT_EQ(message.find(folder + name) != std::wstring::npos, std::count(unpastable.begin(), unpastable.end(), name) == 1)
          << std::string(name.begin(), name.end());
    EXPECT_EQ(fs::is_empty(target.Path()), !unpastable.empty()) << "nothing is pasted";
  }
  EXPECT_TRUE(ForFileCommands().CanPaste());
  EXPECT_EQ(Content(target.File("pl\xE4n.dwg")), "x");  // "plän.dwg" in code page 1252
  EXPECT_EQ(Content(target.File("notes.txt")), "x");
}

}  // namespace
