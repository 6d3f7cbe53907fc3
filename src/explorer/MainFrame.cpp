/*
 * The explorer's frame window builds a top bar holding the search box and layer label, a bottom
 * bar whose accept and cancel buttons get caption statics over them, the status bar, and a
 * one-row, two-column splitter with the tree view left and the thumbnail view right. State is
 * shared through globals: g_pMainFrame points at the live frame, and g_pDoc supplies the sort key
 * and pane width at creation and receives window, splitter and picture sizes on destroy once
 * m_bComplete is set. OnFrameCommand routes commands to the thumbnail view, the tree, the focused
 * edit or the host. The end of browsing is posted as WM_APP to the application's main window: 1
 * accepts, 2 cancels.
 */
#include "explorer/MainFrame.h"

#include "catalogue/Ombra3Doc.h"
#include "explorer/AboutDlgArx.h"
#include "explorer/FocusRing.h"
#include "explorer/LeftView.h"
#include "filecmd/MarkedPaths.h"
#include "fw/CmdUI.h"
#include "fw/WinApp.h"
#include "host/ModuleGlobals.h"
#include "host/SplitPath.h"
#include "res/resource.h"
#include "settings/IniFile.h"
#include "thumbs/FocusedEdit.h"
#include "thumbs/Ombra3View.h"

#include <shellapi.h>

// Set by the constructor and cleared by the destructor only while it still points at that frame,
// so destroying an older frame never clears a newer one.
CMainFrame *g_pMainFrame = nullptr;

namespace {
// The side the user last docked the top tool bar on: the next explorer opens with it there, as
// long as the host runs.
UINT g_nTopBarDockBar = AFX_IDW_DOCKBAR_TOP;

constexpr int kInitialPaneHeight = 100;
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// Client-area device context held for one scope: got in the constructor and released in the
// destructor; copying is deleted so the release happens once.
class ClientDC {
 public:
  explicit ClientDC(HWND hwnd) : m_hwnd(hwnd), m_dc(GetDC(hwnd)) {}
  ~ClientDC() { ReleaseDC(m_hwnd, m_dc); }
  ClientDC(const ClientDC &) = delete;
  ClientDC &operator=(const ClientDC &) = delete;
  HDC get() const { return m_dc; }

 private:
  HWND m_hwnd;
  HDC m_dc;
};

// Shrinks rect to size, centred both ways: each side moves in by half the difference.
RECT CentreIn(RECT rect, SIZE size) {
  // Integer halves of the difference: a rect 81 wide and text 50 wide give dx = 15, so the result
  // is 51 wide; text wider than the rect makes dx negative and the rect grows.
  const int dx = (rect.right - rect.left - size.cx) / 2;
  const int dy = (rect.bottom - rect.top - size.cy) / 2;
  return RECT{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}
}  // namespace

// Without a document the sort key starts at 0, sort by name; the destructor writes the key back.
CMainFrame::CMainFrame() : m_nSortKey(g_pDoc ? g_pDoc->m_nSort : 0) { g_pMainFrame = this; }

CMainFrame::~CMainFrame() {
  if (g_pDoc) g_pDoc->m_nSort = m_nSortKey;
  if (g_pMainFrame == this) g_pMainFrame = nullptr;
}

SIZE CMainFrame::TextExtent(const std::string &text) const {
  // The extent is measured with whatever font the frame's client DC holds.
  ClientDC dc(m_hWnd);
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

int CMainFrame::OnCreate(CREATESTRUCTA *cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  // Any bar that fails makes OnCreate return -1, so creation of the frame fails.
  if (!CreateTopBar() || !CreateBottomBar()) return -1;
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | fw::CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(sizeof kIndicators / sizeof kIndicators[0])))
    return -1;
  m_wndToolBar.EnableDocking(fw::CBRS_ALIGN_ANY);
  // The frame must accept docking before any bar is docked into it.
  EnableDocking(fw::CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);
  m_wndToolBarBottom.EnableDocking(fw::CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBarBottom);
  // Both bars first dock at their own sides; the top bar then moves to the side remembered when
  // the last frame closed.
  if (g_nTopBarDockBar != AFX_IDW_DOCKBAR_TOP) DockControlBar(&m_wndToolBar, g_nTopBarDockBar);
  // Set only after every bar exists; OnDestroy saves sizes and the dock side only when it is true.
  m_bComplete = true;
  return 0;
}

bool CMainFrame::CreateTopBar() {
  const DWORD style = WS_CHILD | WS_VISIBLE | fw::CBRS_TOP | fw::CBRS_GRIPPER | fw::CBRS_TOOLTIPS | fw::CBRS_FLYBY;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, style, RECT{0, 0, 0, 0}, AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
    return false;
  // The three children are made hidden with empty rects and are shown only after HoldControls
  // accepts them.
  if (!m_wndSearchLabel.Create("Search:", WS_CHILD | SS_CENTERIMAGE, RECT{}, &m_wndToolBar) ||
      !m_wndSearch.Create(WS_CHILD | ES_AUTOHSCROLL | ES_NOHIDESEL, RECT{}, &m_wndToolBar, ID_SEARCH_BOX) ||
      !m_wndLayerLabel.Create(" Layer name:", WS_CHILD | SS_CENTERIMAGE, RECT{}, &m_wndToolBar) ||
      !m_wndToolBar.HoldControls(m_wndSearchLabel, m_wndSearch, m_wndLayerLabel))
    return false;
  m_wndSearchLabel.ShowWindow(SW_SHOW);
  m_wndSearch.ShowWindow(SW_SHOW);
  m_wndLayerLabel.ShowWindow(SW_SHOW);
  return true;
}

bool CMainFrame::CreateBottomBar() {
  const DWORD style = WS_CHILD | WS_VISIBLE | fw::CBRS_BOTTOM | fw::CBRS_TOOLTIPS | fw::CBRS_FLYBY | fw::CBRS_SIZE_DYNAMIC;
  if (!m_wndToolBarBottom.CreateEx(this, TBSTYLE_FLAT, style, RECT{0, 0, 0, 0}, AFX_IDW_TOOLBAR) ||
      !m_wndToolBarBottom.LoadToolBar(IDR_TOOLBAR_BOTTOM))
    return false;
  // Both captions must succeed; the && skips the cancel caption when the accept caption fails.
  return CreateCaption(m_wndAcceptCaption, ID_BROWSE_ACCEPT, g_szAcceptCaption) &&
         CreateCaption(m_wndCancelCaption, ID_BROWSE_CANCEL, g_szCancelCaption);
}

bool CMainFrame::CreateCaption(fw::CStatic &caption, UINT buttonId, const char *text) {
  const int index = m_wndToolBarBottom.CommandToIndex(buttonId);
  // A negative index means the loaded bar has no such button.
  if (index < 0) return false;
  RECT rect;
  m_wndToolBarBottom.GetItemRect(index, &rect);
  // The caption covers only its text's extent, centred over its button.
  rect = CentreIn(rect, TextExtent(text));
  if (!caption.Create(text, WS_CHILD | SS_CENTER | SS_CENTERIMAGE, rect, &m_wndToolBarBottom)) return false;
  caption.ShowWindow(SW_SHOW);
  return true;
}

BOOL CMainFrame::OnCreateClient(CREATESTRUCTA *) {
  if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  // The tree pane takes the width saved in the document, else 100; the thumbnail pane starts at
  // 100.
  const int leftWidth = g_pDoc ? g_pDoc->m_nSplitterSize : 100;
  if (!m_wndSplitter.CreateView<CLeftView>(0, 0, SIZE{leftWidth, kInitialPaneHeight}) ||
      !m_wndSplitter.CreateView<COmbra3View>(0, 1, SIZE{100, kInitialPaneHeight})) {
    // The half-built splitter goes before FALSE is returned.
    m_wndSplitter.DestroyWindow();
    return FALSE;
  }
  // The tree pane starts as the active view.
  SetActiveView(m_wndSplitter.GetPane(0, 0));
  return TRUE;
}

void CMainFrame::OnDestroy() {
  if (g_pDoc && m_bComplete) {
    // A minimised frame is remembered at the size it is restored to, not as its icon.
    RECT window;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // If GetWindowPlacement fails for a minimised frame, the icon's rect from GetWindowRect is
    // saved instead.
    if (IsIconic(m_hWnd) && GetWindowPlacement(m_hWnd, &placement))
      window = placement.rcNormalPosition;
    else
      GetWindowRect(&window);
    g_pDoc->m_nWindowWidth = window.right - window.left;
    g_pDoc->m_nWindowHeight = window.bottom - window.top;
    if (m_wndSplitter.m_hWnd) {
      int current = 0;
      int minimum = 0;
      // Column 0 is the tree pane; its current width seeds the next OnCreateClient.
      m_wndSplitter.GetColumnInfo(0, current, minimum);
      g_pDoc->m_nSplitterSize = current;
    }
    if (g_pThumbView) g_pThumbView->GetPictureSize(g_pDoc->m_nPictureWidth, g_pDoc->m_nPictureHeight);
  }
  if (m_bComplete) g_nTopBarDockBar = fw::DockBarOfAlign(m_wndToolBar.GetBarStyle());
  CFrameWnd::OnDestroy();
  // Sent after the base teardown, so closing the frame reports a cancel.
  EndBrowse(2);
}

void CMainFrame::EndBrowse(int code) const {
  fw::CWinApp *app = fw::AfxGetApp();
  if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_APP, static_cast<WPARAM>(code));
}

BOOL CMainFrame::PreTranslateMessage(MSG *msg) {
  // Focus keys are handled first; TRUE stops any further translation.
  if (HandleFocusKey(*this, *msg)) return TRUE;
  return CFrameWnd::PreTranslateMessage(msg);
}

void CMainFrame::EnableAccept(bool enable) {
  // The low word 1 enables the button and 0 disables it; the caption follows it.
  m_wndToolBarBottom.SendMessage(TB_ENABLEBUTTON, ID_BROWSE_ACCEPT, MAKELONG(enable ? 1 : 0, 0));
  m_wndAcceptCaption.EnableWindow(enable);
}

void CMainFrame::UpdateLayerLabel() {
  std::string layer;
  if (g_pDoc && g_pDoc->m_bFolderShown) {
    CIniFile settings;
    settings.SetFilePath(g_pDoc->m_strPath + "\\datains.ini");
    // A missing or unreadable file, or an empty value, leaves the label at "Current".
    if (settings.Load()) layer = settings.GetString("Default Parameters", "Layer");
  }
  if (layer.empty()) layer = "Current";
  m_wndLayerLabel.SetWindowText(" Layer name: " + layer);
  // The bar refits the label after its text changes length.
  m_wndToolBar.FitLayerLabel();
}

void CMainFrame::SetSearchText(const std::string &text) {
  if (m_wndSearch.m_hWnd) m_wndSearch.SetWindowText(text);
}

void CMainFrame::ShowScannedFolder() {
  // What was chosen before the scan may be gone or renamed: the user chooses again.
  ShowNothingChosen();
  UpdateLayerLabel();
  // With 0 left out the note stays empty and the idle message shows; 1 takes the singular
  // sentence; 3 gives "3 drawings are not shown: their names have …".
  const int leftOut = g_pDoc ? g_pDoc->m_nDrawingsLeftOut : 0;
  m_strFolderNote.clear();
  if (leftOut == 1)
    m_strFolderNote = "1 drawing is not shown: its name has characters that this system's code page cannot hold";
  else if (leftOut > 1)
    m_strFolderNote = std::to_string(leftOut) +
                      " drawings are not shown: their names have characters that this system's code page cannot hold";
  if (m_strFolderNote.empty())
    SetMessageText(AFX_IDS_IDLEMESSAGE);
  else
    SetMessageText(m_strFolderNote);
}

void CMainFrame::ShowChosen(const std::string &name) {
  if (!g_pDoc) return;
  g_pDoc->m_strName = name;
  SetWindowText(FolderWithSeparator(g_pDoc->m_strPath) + name);
}

void CMainFrame::ShowNothingChosen() {
  if (g_pDoc) {
    g_pDoc->m_strName.clear();
    // The title is the folder path while a folder is shown, else the tree's shell path.
    SetWindowText(g_pDoc->m_bFolderShown ? g_pDoc->m_strPath : g_pDoc->m_strShellPath);
  }
  EnableAccept(false);
}

void CMainFrame::OpenHelp() const {
  char modulePath[MAX_PATH] = "";
  GetModuleFileNameA(g_hModule, modulePath, MAX_PATH);
  const PathParts parts = SplitPath(modulePath);
  // The help file sits beside the module under its base name: a module "D:\Tools\Explorer.arx"
  // gives "D:\Tools\Explorer.hlp".
  const std::string helpPath = parts.drive + parts.directory + parts.baseName + ".hlp";
  ShellExecuteA(m_hWnd, "open", helpPath.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

bool CMainFrame::OnSortCommand(int key, bool update, fw::CCmdUI *cmdUI) {
  if (update) {
    // The update pass only ticks the current key; the command pass stores the key and rebuilds the
    // view. Both return true, so the command counts as handled even with no view.
    cmdUI->SetCheck(m_nSortKey == key ? 1 : 0);
  } else if (g_pThumbView) {
    m_nSortKey = key;
    g_pThumbView->ResetAndBuild(TRUE);
  }
  return true;
}

BOOL CMainFrame::OnFrameCommand(UINT id, int code, fw::CCmdUI *cmdUI) {
  const bool update = code == fw::CN_UPDATE_COMMAND_UI;
  // Notifications other than commands and UI updates go to the base.
  if (!update && code != fw::CN_COMMAND) return CFrameWnd::OnFrameCommand(id, code, cmdUI);
  switch (id) {
    // Sort keys: 0 name, 1 date, 2 size.
    case ID_SORT_BY_NAME: return OnSortCommand(0, update, cmdUI);
    case ID_SORT_BY_DATE: return OnSortCommand(1, update, cmdUI);
    case ID_SORT_BY_SIZE: return OnSortCommand(2, update, cmdUI);
    default: break;
  }
  // Only the sort items set their UI state here; every other update goes to the base.
  if (update) return CFrameWnd::OnFrameCommand(id, code, cmdUI);
  switch (id) {
    case ID_VIEW_BEGIN:
    case ID_VIEW_INCREASE:
    case ID_VIEW_DECREASE:
    case ID_VIEW_ALIGNE:
    case ID_FILE_OPEN:
      // These commands are forwarded unchanged to the thumbnail view.
      if (g_pThumbView) g_pThumbView->SendMessage(WM_COMMAND, id);
      return TRUE;
    case ID_EDIT_COPY:
      if (g_pThumbView) g_pThumbView->CopySelected();
      return TRUE;
    case ID_EDIT_PASTE:
      // The tree rereads its selected folder only when the paste reported success.
      if (g_pThumbView && g_pThumbView->PasteFiles() && g_pLeftView) g_pLeftView->RefreshSelectedFolder();
      return TRUE;
    case ID_EDIT_CUT: return TRUE;
    case ID_MARK_ALL:
      if (g_pThumbView) g_pThumbView->SelectAll();
      return TRUE;
    case ID_CLEAR_FOCUSED_EDIT:
      if (g_pFocusedEdit) g_pFocusedEdit->SendMessage(WM_CLEAR);
      return TRUE;
    case ID_BROWSE_ACCEPT: EndBrowse(1); return TRUE;
    case ID_BROWSE_CANCEL: EndBrowse(2); return TRUE;
    case ID_APP_ABOUT: {
      CAboutDlgArx about(this);
      about.DoModal();
      return TRUE;
    }
    case ID_HELP: OpenHelp(); return TRUE;
    default: return CFrameWnd::OnFrameCommand(id, code, cmdUI);
  }
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base runs first, so a restored idle message can be replaced at once; WM_MENUSELECT with
  // flags 0xFFFF means the menu closed.
  const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
  // Menus and tool tips put the idle message back when they are done: the folder's note stands
  // in its place.
  const bool idleAgain = message == WM_EXITMENULOOP || (message == WM_MENUSELECT && HIWORD(wParam) == 0xFFFF) ||
                         (message == fw::WM_SETMESSAGESTRING && wParam == AFX_IDS_IDLEMESSAGE);
  // The status bar must exist, since these messages can come before it is made.
  if (idleAgain && !m_strFolderNote.empty() && m_wndStatusBar.m_hWnd) SetMessageText(m_strFolderNote);
  return result;
}
