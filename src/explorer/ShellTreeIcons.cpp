// The icons of the shell tree. The shell takes milliseconds to find an item's own icon, a screen
// of them most of a tenth of a second: an expansion shows the generic folder icon, and the rows
// on screen get their own icons and overlays afterwards, from a timer on this thread. Windows
// sends a timer message only when no input waits, and each batch of the pass lasts a few
// milliseconds, so the person's clicks and keys wait for one batch at most. On this thread the
// pass walks the items as they are when it runs: an item collapsed, scrolled away or deleted in
// the meantime is simply not on screen, and a tree destroyed takes its timer with it.
#include "explorer/ShellTreeCtrl.h"

#include <chrono>

namespace {
// A batch of the pass stops once it has taken this long (the tick count's steps are too coarse).
constexpr std::chrono::milliseconds kIconBatch{8};
}  // namespace

void CShellTreeCtrl::OnGetDispInfo(TVITEMA &item) {
  const auto *data = reinterpret_cast<const ShellItemData *>(item.lParam);
  item.mask &= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  // Only the selected item shows its selected picture: the others leave it to be asked for when
  // they are selected, which halves the shell's icon lookups.
  if (!(item.state & TVIS_SELECTED) && (item.mask & TVIF_SELECTEDIMAGE)) {
    item.mask &= ~TVIF_SELECTEDIMAGE;
    item.iSelectedImage = I_IMAGECALLBACK;
  }
  if (!data || !item.mask) return;
  if (item.mask & TVIF_IMAGE) {
    // Not kept by the tree: the item asks again whenever it is drawn until the pass has given it
    // its own icon, and so brings the pass back for the rows that come on screen.
    item.iImage = m_nGenericFolderIcon;
    ScheduleIconPass();
  }
  if (item.mask & TVIF_SELECTEDIMAGE) {
    TVITEMA selected{};
    selected.mask = TVIF_SELECTEDIMAGE;
    FillItemDisplay(selected, *data);
    item.iSelectedImage = selected.iSelectedImage;
    if (!(item.mask & TVIF_IMAGE)) item.mask |= TVIF_DI_SETITEM;  // found once, kept by the tree
  }
}

void CShellTreeCtrl::ScheduleIconPass() {
  if (m_bIconPassScheduled || !m_hWnd) return;
  m_bIconPassScheduled = ::SetTimer(m_hWnd, kIconPassTimer, USER_TIMER_MINIMUM, nullptr) != 0;
}

void CShellTreeCtrl::RunIconPass() {
  // The shell may let the timer through while a load enumerates: the frozen tree waits for it.
  if (m_bLoading) return;
  const auto start = std::chrono::steady_clock::now();
  // The fully visible rows and the one cut by the bottom edge.
  const UINT rows = static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT)) + 1;
  HTREEITEM item = GetNextItem(nullptr, TVGN_FIRSTVISIBLE);
  for (UINT row = 0; item && row < rows; ++row, item = GetNextItem(item, TVGN_NEXTVISIBLE)) {
    auto *data = reinterpret_cast<ShellItemData *>(GetItemData(item));
    if (!data || data->bIconShown) continue;
    ShowOwnIcon(item, *data);
    if (std::chrono::steady_clock::now() - start >= kIconBatch) return;  // the rest after what came meanwhile
  }
  ::KillTimer(m_hWnd, kIconPassTimer);
  m_bIconPassScheduled = false;
}

void CShellTreeCtrl::ShowOwnIcon(HTREEITEM item, ShellItemData &data) const {
  TVITEMA own{};
  own.mask = TVIF_IMAGE | TVIF_STATE;
  FillItemDisplay(own, data);
  own.hItem = item;
  data.bIconShown = SetItem(&own) != FALSE;
}
