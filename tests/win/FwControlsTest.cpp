// The framework's controls on real windows: the status bar's panes and key indicators (with an
// indicator text from this program's resources); the splitter's panes and the bar dragged with
// the mouse; and printing the active view through its frame, the print dialog answered by a
// watcher and one page drawn by the view's OnDraw into a file of Wine's PostScript driver.
#include "fw/SplitterWnd.h"
#include "fw/StatusBar.h"
#include "fw/FrameWnd.h"
#include "fw/View.h"
#include "fw/WinApp.h"
#include "fw/Wnd.h"
#include "DialogAnswerer.h"
#include "PointerInput.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <winspool.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {
// Dispatches this thread's messages for about `milliseconds`.
void Pump(DWORD milliseconds = 50) {
  const DWORD start = GetTickCount();
  MSG msg;
  do {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  } while (GetTickCount() - start < milliseconds);
}

// The top-level window the test's input is meant for. Other programs' windows may show up on
// the same display at any time, so it is raised above them before every input.
HWND g_inputWindow = nullptr;

void RaiseInputWindow() {
  if (!IsWindow(g_inputWindow)) return;
  SetWindowPos(g_inputWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (GetForegroundWindow() != g_inputWindow) SetForegroundWindow(g_inputWindow);
}

// Moves the pointer over the raised input window, as a mouse would; this thread's messages are
// dispatched while the input reaches the window system's queue at its own pace.
void MouseTo(POINT screen) {
  RaiseInputWindow();
  MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
  WaitUntil("the pointer to reach its point", [&] {
    Pump(10);
    POINT now{};
    GetCursorPos(&now);
    return abs(now.x - screen.x) <= 1 && abs(now.y - screen.y) <= 1;
  });
  Pump();
}

// Presses or releases the left button where the pointer is; done once this thread has seen it.
void MouseButton(bool down) {
  RaiseInputWindow();
  MouseInput(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  WaitUntil(down ? "the left button to be down" : "the left button to be up", [&] {
    Pump(10);
    return (GetKeyState(VK_LBUTTON) < 0) == down;
  });
  Pump();
}

POINT ScreenPoint(HWND window, int x, int y) {
  POINT pt{x, y};
  ClientToScreen(window, &pt);
  return pt;
}

// A visible top-level window of the framework's own class at a fixed place on the screen that
// receives the test's input.
class TopWindow : public fw::CWnd {
 public:
  BOOL Create(int width = 600, int height = 400) {
    const RECT place{40, 40, 40 + width, 40 + height};
    if (!CreateEx(0, nullptr, "fw test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, place, static_cast<HWND>(nullptr), 0))
      return FALSE;
    g_inputWindow = m_hWnd;
    RaiseInputWindow();
    return TRUE;
  }
};

class Parent : public TopWindow {
 public:
  BOOL OnCmdMsg(UINT id, int code, fw::CCmdUI *cmdUI) override {
    if (code != fw::CN_UPDATE_COMMAND_UI || std::count(disabledCommands.begin(), disabledCommands.end(), id) == 0) return FALSE;
    cmdUI->Enable(FALSE);
    return TRUE;
  }

  std::vector<UINT> disabledCommands;
};

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::AfxSetResourceHandle(GetModuleHandleA(nullptr));
    ASSERT_TRUE(parent.Create());
    ASSERT_TRUE(bar.Create(&parent));
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(bar.SetIndicators(indicators, 4));
    const int height = bar.CalcFixedLayout(TRUE, TRUE).cy;
    bar.MoveWindow(RECT{0, 400 - height, 600, 400});
  }
  std::string Shown(int index) const {
    char text[256] = "";
    bar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
  }
  static void SetToggles(bool caps, bool num, bool scroll) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CAPITAL] = caps ? 1 : 0;
    keys[VK_NUMLOCK] = num ? 1 : 0;
    keys[VK_SCROLL] = scroll ? 1 : 0;
    SetKeyboardState(keys);
  }

  Parent parent;
  fw::CStatusBar bar;
};

TEST_F(StatusBarTest, PanesFollowTheIndicatorsAndKeyIndicatorsShowOnlyWhileTheirKeyIsOn) {
  ASSERT_EQ(4, bar.GetCount());
  EXPECT_EQ(2, bar.CommandToIndex(ID_INDICATOR_NUM));
  bar.SetMessagePaneText("Scroll to begin");
  EXPECT_EQ("Scroll to begin", Shown(0));
  EXPECT_EQ("Scroll to begin", bar.GetPaneText(0));

  // CAP is not in this program's strings: the usual word; NUMLK is, and is kept while hidden.
  SetToggles(true, false, false);
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ((std::vector<std::string>{"CAP", "", ""}), (std::vector<std::string>{Shown(1), Shown(2), Shown(3)}));
  EXPECT_EQ("NUMLK", bar.GetPaneText(2));
  SetToggles(false, true, true);
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ((std::vector<std::string>{"", "NUMLK", "SCRL"}), (std::vector<std::string>{Shown(1), Shown(2), Shown(3)}));

  // An update handler of the frame decides instead of the key.
  parent.disabledCommands = {ID_INDICATOR_NUM};
  bar.OnUpdateCmdUI(&parent);
  EXPECT_EQ("", Shown(2));
  SetToggles(false, false, false);
}

RECT PaneRect(const fw::CSplitterWnd &splitter, int col) {
  RECT rect{};
  splitter.GetPane(0, col)->GetWindowRect(&rect);
  MapWindowPoints(nullptr, splitter, reinterpret_cast<POINT *>(&rect), 2);
  return rect;
}

int ColumnWidth(const fw::CSplitterWnd &splitter, int col) {
  int cur = -1, min = -1;
  splitter.GetColumnInfo(col, cur, min);
  return cur;
}

class SplitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(600, 400));
    ASSERT_TRUE(splitter.CreateStatic(&parent, 1, 2));
    ASSERT_TRUE(splitter.CreateView<fw::CView>(0, 0, SIZE{150, 100}));
    ASSERT_TRUE(splitter.CreateView(0, 1, std::make_unique<fw::CView>(), SIZE{100, 100}));
    splitter.MoveWindow(RECT{0, 0, 600, 400});
    Pump();
  }

  TopWindow parent;
  fw::CSplitterWnd splitter;
};

TEST_F(SplitterTest, TheFirstColumnTakesItsIdealWidthTheLastTheRestAndAColumnBelowItsMinimumHides) {
  // The same border all round the panes and a bar between them.
  const RECT left = PaneRect(splitter, 0), right = PaneRect(splitter, 1);
  const int border = left.left, bar = right.left - left.right;
  EXPECT_EQ(std::make_tuple(left.top, 400 - left.bottom, 600 - right.right), std::make_tuple(border, border, border));
  EXPECT_EQ(150, left.right - left.left);
  EXPECT_EQ(600 - 2 * border - 150 - bar, ColumnWidth(splitter, 1));

  // Below its minimum a column is hidden and the next one moves up to the border.
  splitter.SetColumnInfo(0, 30, 40);
  splitter.RecalcLayout();
  EXPECT_EQ(0, ColumnWidth(splitter, 0));
  EXPECT_FALSE(splitter.GetPane(0, 0)->IsWindowVisible());
  EXPECT_EQ(border + bar, PaneRect(splitter, 1).left);

  // A first column wider than the window leaves nothing to the second.
  splitter.SetColumnInfo(0, 5000, 0);
  splitter.RecalcLayout();
  EXPECT_EQ(600 - 2 * border, ColumnWidth(splitter, 0));
  EXPECT_EQ(0, ColumnWidth(splitter, 1));
  EXPECT_FALSE(splitter.GetPane(0, 1)->IsWindowVisible());
}

TEST_F(SplitterTest, DraggingTheBarWithTheMouseSetsTheFirstColumnsWidth) {
  const POINT bar = ScreenPoint(splitter, 155, 200);
  MouseTo(bar);
  EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), GetCursor());

  // While dragging, the splitter holds the mouse and shows an inverted track where the bar will go.
  HDC dc = GetDC(parent);
  const COLORREF before[2] = {GetPixel(dc, 215, 200), GetPixel(dc, 216, 200)};
  MouseButton(true);
  EXPECT_EQ(splitter.GetSafeHwnd(), GetCapture());
  POINT start{}, end{};
  GetCursorPos(&start);
  MouseTo(POINT{bar.x + 60, bar.y + 30});
  GetCursorPos(&end);
  const int moved = end.x - start.x;  // 60, give or take the pointer's rounding
  ASSERT_NEAR(60, moved, 1);
  const COLORREF during[2] = {GetPixel(dc, 215, 200), GetPixel(dc, 216, 200)};
  EXPECT_TRUE(before[0] != during[0] || before[1] != during[1]);
  EXPECT_EQ(150, ColumnWidth(splitter, 0));  // nothing moves before the button is released
  MouseButton(false);
  ReleaseDC(parent, dc);

  EXPECT_EQ(nullptr, GetCapture());
  const int width = 150 + moved;
  EXPECT_EQ(width, ColumnWidth(splitter, 0));
  const int border = PaneRect(splitter, 0).left, gap = PaneRect(splitter, 1).left - PaneRect(splitter, 0).right;
  EXPECT_EQ(border + width, PaneRect(splitter, 0).right);

  // Escape during a drag leaves the width as it was.
  MouseTo(ScreenPoint(splitter, 215, 100));
  MouseButton(true);
  MouseTo(ScreenPoint(splitter, 300, 100));
  splitter.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  MouseButton(false);
  EXPECT_EQ(width, ColumnWidth(splitter, 0));

  // The bar cannot be dragged past the end of the second pane, which then has no room left.
  MouseTo(ScreenPoint(splitter, border + width + 3, 300));  // away from the last press: no double click
  MouseButton(true);
  MouseTo(ScreenPoint(splitter, 900, 300));
  MouseButton(false);
  EXPECT_EQ(600 - 2 * border - gap, ColumnWidth(splitter, 0));
  EXPECT_EQ(0, ColumnWidth(splitter, 1));
}

constexpr UINT kPrint = 57607, kPrintDirect = 57608, kPrintPreview = 57609;
constexpr char kPrinter[] = "Lumvex test printer";

class DrawingView : public fw::CView {
 public:
  void OnDraw(HDC dc) override {
    if (GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER) ++printedPages;
  }
  int printedPages = 0;
};

// The test printer, the default printer while it exists, printing into a file at a Unix path
// (Wine's printer ports are Unix paths).
class TestPrinter {
 public:
  explicit TestPrinter(const std::string &output) {
    Remove();
    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<char *>("Wine PostScript Driver");
    driver.pDriverPath = driver.pDataFile = driver.pConfigFile = const_cast<char *>("wineps.drv");
    AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE *>(&driver), APD_COPY_NEW_FILES);
    PRINTER_INFO_2A info{};
    info.pPrinterName = const_cast<char *>(kPrinter);
    info.pPortName = const_cast<char *>(output.c_str());
    info.pDriverName = driver.pName;
    info.pPrintProcessor = const_cast<char *>("WinPrint");
    info.pDatatype = const_cast<char *>("RAW");
    if (HANDLE printer = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE *>(&info))) ClosePrinter(printer);
    SetDefaultPrinterA(kPrinter);
  }
  ~TestPrinter() { Remove(); }

 private:
  static void Remove() {
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char *>(kPrinter), &printer, nullptr)) return;
    DeletePrinter(printer);
    ClosePrinter(printer);
  }
};

// The print commands but the direct one ask first with the print dialog, which a watcher answers.
TEST(Printing, EachPrintCommandPrintsTheActiveViewOnOnePageOfOneDocument) {
  auto *frame = new fw::CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(frame->LoadFrame(1, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
  frame->SetWindowText("C:\\Drawings");
  DrawingView view;
  ASSERT_TRUE(view.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 200, 200}, frame, AFX_IDW_PANE_FIRST));
  frame->SetActiveView(&view);
  for (const auto &[id, dialog] : {std::pair{kPrint, true}, {kPrintDirect, false}, {kPrintPreview, true}}) {
    const std::string output = "/tmp/lumvex-print-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(id) + ".ps";
    const std::string file = "Z:" + output;
    TestPrinter printer(output);
    const int before = view.printedPages;
    DialogAnswerer ok(IDOK);
    frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(ok.Caption(), dialog ? "Print" : "") << id;
    EXPECT_EQ(view.printedPages, before + 1) << id;
    const std::string postScript = Content(file);
    DeleteFileA(file.c_str());
    EXPECT_NE(postScript.find("%%Title: C:\\Drawings"), std::string::npos) << id << " names the document after the frame";
    EXPECT_NE(postScript.find("%%Pages: 1\n%%EOF"), std::string::npos) << id << ": one page, and the document ended";
  }
  frame->DestroyWindow();
}
}  // namespace
