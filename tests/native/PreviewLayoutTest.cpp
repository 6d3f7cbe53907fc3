// Where a preview lands in its window, and what kind of metafile a drawing stores.
#include "PreviewTestFiles.h"
#include "preview/MetafileLayout.h"
#include "preview/PreviewFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace devhost::preview;
using previewtest::Bytes;

TEST(PreviewFit, ScalesToFitKeepingAspectAndCentres) {
  const struct {
    int32_t pictureWidth, pictureHeight, areaWidth, areaHeight, left, top, width, height;
  } rows[] = {{256, 160, 256, 160, 0, 0, 256, 160},
              {256, 102, 200, 200, 0, 60, 200, 80},   // wide picture: bands above and below
              {120, 200, 200, 200, 40, 0, 120, 200},  // tall picture: bands left and right
              {16, 10, 160, 160, 0, 30, 160, 100},    // small pictures grow
              {3, 1, 10, 10, 0, 3, 10, 3},            // an odd remainder stays centred
              {4096, 1, 100, 100, 0, 49, 100, 1},     // a line stays visible
              {4096, 4096, 0x7FFFFFFF, 1, 0x3FFFFFFF, 0, 1, 1}};
  for (const auto &r : rows) {
    const FitRect fit = fitCentred(r.pictureWidth, r.pictureHeight, r.areaWidth, r.areaHeight);
    EXPECT_EQ(std::make_tuple(fit.left, fit.top, fit.width, fit.height), std::make_tuple(r.left, r.top, r.width, r.height))
        << r.pictureWidth << "x" << r.pictureHeight << " in " << r.areaWidth << "x" << r.areaHeight;
  }
  for (const FitRect &fit :
       {fitCentred(0, 10, 100, 100), fitCentred(10, 0, 100, 100), fitCentred(10, 10, 0, 100), fitCentred(10, 10, 100, -5)})
    EXPECT_EQ(std::make_pair(fit.width, fit.height), std::make_pair(0, 0)) << "an empty picture or area gives nothing";
}

namespace {

Bytes enhancedMetafile(int32_t frameRight, int32_t frameBottom, uint32_t totalSize) {
  Bytes b;
  previewtest::put32(b, 1);   // EMR_HEADER
  previewtest::put32(b, 88);  // header size
  for (int32_t v : {0, 0, 100, 100, 0, 0, frameRight, frameBottom}) previewtest::put32(b, uint32_t(v));
  previewtest::put32(b, 0x464D4520);
  previewtest::put32(b, 0x10000);
  previewtest::put32(b, totalSize);
  b.resize(std::max<size_t>(totalSize, 88), 0);
  return b;
}

// In 16-bit words: the header (kind, header size, version, whole size, no objects, largest
// record, no parameters), SetWindowExt(y, x) and the end-of-file record.
Bytes windowsMetafile(int16_t extentX, int16_t extentY) {
  const uint16_t words[] = {1, 9, 0x300, 17, 0, 0, 5, 0, 0, 5, 0, 0x020C, uint16_t(extentY), uint16_t(extentX), 3, 0, 0};
  Bytes b;
  for (uint16_t word : words) previewtest::put16(b, word);
  return b;
}

// What the inspection finds in the first `size` bytes: "KIND OFFSET+SIZE WIDTHxHEIGHT", or "none".
std::string Layout(const Bytes &bytes, size_t size) {
  const auto layout = inspectMetafile(bytes.data(), size);
  if (!layout) return "none";
  return std::string(layout->kind == MetafileKind::Enhanced ? "enhanced " : "windows ") + std::to_string(layout->offset) +
         "+" + std::to_string(layout->size) + " " + std::to_string(layout->aspectWidth) + "x" +
         std::to_string(layout->aspectHeight);
}

}  // namespace

TEST(PreviewMetafile, KindsAndAspectAndClaimsBeyondTheBytesRefused) {
  const Bytes emf = enhancedMetafile(2000, 1000, 120), wmf = windowsMetafile(640, 480);
  EXPECT_EQ(Layout(emf, emf.size()), "enhanced 0+120 2000x1000");
  EXPECT_EQ(Layout(wmf, wmf.size()), "windows 0+34 640x480");
  Bytes placeable;
  previewtest::put32(placeable, 0x9AC6CDD7);
  previewtest::put16(placeable, 0);
  for (int16_t v : {10, 20, 310, 120}) previewtest::put16(placeable, uint16_t(v));  // left, top, right, bottom
  placeable.resize(22, 0);
  placeable.insert(placeable.end(), wmf.begin(), wmf.end());
  EXPECT_EQ(Layout(placeable, placeable.size()), "windows 22+34 300x100");

  // Claims beyond the bytes are refused.
  EXPECT_EQ(Layout(emf, 119), "none") << "enhanced metafile cut short";
  EXPECT_EQ(Layout(wmf, wmf.size() - 2), "none") << "Windows metafile cut short";
  EXPECT_EQ(Layout(placeable, 20), "none") << "placeable header alone";
  EXPECT_EQ(Layout(Bytes(100, 0xAB), 100), "none") << "not a metafile";

  // A record claiming more than remains ends the search for the extent, nothing worse.
  Bytes badRecord = wmf;
  previewtest::set32(badRecord, 18, 0xFFFFFFFF);
  EXPECT_EQ(Layout(badRecord, badRecord.size()), "windows 0+34 0x0");
}
