// Any state file loads into sizes within the explorer's limits that the thumbnail view can lay
// out: a positive row step, a scroll range within the cap, and scroll positions on the row grid
// and below the wrap for every top row.
#include "catalogue/StateSizes.h"
#include "settings/IniFile.h"
#include "thumbs/RingLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {
// The space between columns: a column takes the picture width plus this gap, and the upper bound
// on columns below counts the same gap.
constexpr int kGap = 5;
constexpr int kDefaultPictureWidth = 173, kDefaultPictureHeight = 143;

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

void LayOut(const StateSizes &sizes, int captionHeight, int clientWidth, int clientHeight, int records, int wantedTop) {
  // A zero side means the size was not stored, so both defaults are used even when only one side
  // is zero, e.g. a stored 200×0 lays out as 173×143.
  const bool stored = sizes.pictureWidth != 0 && sizes.pictureHeight != 0;
  const int pictureWidth = stored ? sizes.pictureWidth : kDefaultPictureWidth;
  const int pictureHeight = stored ? sizes.pictureHeight : kDefaultPictureHeight;
  const int rowStep = pictureHeight + captionHeight;
  const int colStep = pictureWidth + kGap;
  // The captions tried are 0, 20 or 40, so with a zero caption the row step rests on the picture
  // height alone.
  Check(rowStep > 0 && colStep > 0);
  const int columns = ColumnsThatFit(clientWidth, kGap, colStep);
  // At most as many columns as fit at the smallest picture side, and never fewer than one, which
  // is the bound a one-pixel-wide client gets.
  Check(columns >= 1 && columns <= std::max(1, (clientWidth + kGap) / (kMinPictureSide + kGap)));
  const int totalRows = RowsFor(records, columns);
  // Whole rows that fit, but no more than there are; the leftover pixels are the remainder, e.g. a
  // height of 600 and a row step of 143+20=163 give 3 rows and 111 left over.
  const int visibleRows = std::min(clientHeight / rowStep, totalRows);
  const int remainder = clientHeight % rowStep;
  const int total = CappedTotalHeight(rowStep, totalRows, remainder);
  Check(total >= 0 && total <= kMaxScrollHeight);
  if (totalRows > 0) Check(total >= rowStep);
  // The product is taken in 64 bits so that a tall row times a million rows cannot wrap before it
  // is compared with the cap.
  const bool capped = static_cast<long long>(rowStep) * totalRows + remainder > kMaxScrollHeight;
  // The first row, a row picked by the input (the max of 1 keeps the modulo from dividing by zero
  // with no rows), the top of the last full screen and the last row.
  for (const int top :
       {0, wantedTop % std::max(1, totalRows), std::max(0, totalRows - visibleRows), std::max(0, totalRows - 1)}) {
    const int position = ScrollPositionForTopRow(top, rowStep, visibleRows, totalRows, remainder);
    Check(position >= 0 && position % rowStep == 0);
    // Only a capped range is checked for room: the visible rows and one more must still fit below
    // the position.
    if (capped) Check(position + static_cast<long long>(rowStep) * (visibleRows + 1) <= total);
    // After a change to another column count the top row still holds a record.
    const int regrouped = TopRowForColumns(top, columns, columns + 1, records);
    Check(regrouped >= 0 && regrouped <= records);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  CIniFile ini;
  ini.LoadBytes(std::string_view(reinterpret_cast<const char *>(data), size));
  const StateSizes sizes = ReadStateSizes(ini);
  // Zero is the value for a size not stored; anything else must lie within the limits.
  const auto within = [](int side, int low, int high) { return side == 0 || (side >= low && side <= high); };
  Check(sizes.splitterSize >= 1 && sizes.splitterSize <= kMaxWindowExtent);
  Check(within(sizes.windowWidth, 1, kMaxWindowExtent) && within(sizes.windowHeight, 1, kMaxWindowExtent));
  Check(within(sizes.pictureWidth, kMinPictureSide, kMaxPictureSide) &&
        within(sizes.pictureHeight, kMinPictureSide, kMaxPictureSide));
  // The top row asked for depends on the first byte and the size, e.g. a first byte of 2 in 10
  // bytes asks for row 84; an empty input asks for row 0.
  const int wantedTop = size > 0 ? data[0] * 37 + static_cast<int>(size) : 0;
  // Three caption heights, three client sizes and five record counts: 45 layouts for every input.
  for (const int captionHeight : {0, 20, 40})
    for (const auto &[width, height] : {std::pair{1, 1}, std::pair{800, 600}, std::pair{1600, 1000}})
      for (const int records : {0, 1, 1000, 6000, 1000000}) LayOut(sizes, captionHeight, width, height, records, wantedTop);
  return 0;
}
