// The cache of decoded previews: a changed drawing is decoded again, and the cache stays within
// its count and byte budgets by dropping the least recently painted.
#include "preview/PreviewCache.h"

#include <gtest/gtest.h>

#include <memory>

using devhost::preview::PreviewCache;
using devhost::preview::PreviewKey;

namespace {

// The cache charges each image's cost() against its byte budget, and here the cost is simply
// `bytes`.
struct FakeImage {
  size_t bytes;
  size_t cost() const { return bytes; }
};

// The defaults let each test vary only the field it cares about, either the size or the last-write
// time.
PreviewKey key(const wchar_t *path, uint64_t size = 100, uint64_t lastWrite = 7) { return PreviewKey{path, size, lastWrite}; }

std::shared_ptr<const FakeImage> image(size_t bytes = 10) { return std::make_shared<FakeImage>(FakeImage{bytes}); }

}  // namespace

TEST(PreviewCache, ChangedFileIsAMiss) {
  // The first argument is the entry count budget and the second is the byte budget.
  PreviewCache<FakeImage> cache(8, 1000);
  const auto kept = image();
  cache.store(key(L"a"), kept);
  EXPECT_EQ(cache.find(key(L"a")), kept);
  // A key that matches the path but differs in size or last-write time misses, and the find also
  // removes the stored entry.
  EXPECT_EQ(cache.find(key(L"a", 101)), nullptr) << "size changed";
  EXPECT_EQ(cache.find(key(L"a")), nullptr) << "the stale entry is gone, not kept beside";
  cache.store(key(L"a"), kept);
  EXPECT_EQ(cache.find(key(L"a", 100, 8)), nullptr) << "last-write time changed";
  EXPECT_EQ(cache.entryCount(), 0u);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

TEST(PreviewCache, LeastRecentlyUsedGoesFirst) {
  PreviewCache<FakeImage> cache(3, 1000);
  for (const wchar_t *path : {L"a", L"b", L"c"}) cache.store(key(path), image());
  // Finding "a" makes it the most recently used, so storing "d" evicts "b", which has become the
  // least recent.
  ASSERT_NE(cache.find(key(L"a")), nullptr);
  cache.store(key(L"d"), image());
  EXPECT_EQ(cache.entryCount(), 3u);
  EXPECT_EQ(cache.find(key(L"b")), nullptr);
  for (const wchar_t *path : {L"a", L"c", L"d"}) EXPECT_NE(cache.find(key(path)), nullptr) << path;
}

TEST(PreviewCache, ByteBudgetEvictsAndRefusesTheOversized) {
  // Each entry also pays for its path: one wide character here.
  const size_t pathBytes = sizeof(wchar_t);
  PreviewCache<FakeImage> cache(100, 100);
  for (const wchar_t *path : {L"a", L"b"}) cache.store(key(path), image(40));
  // Each entry costs 40 bytes of image plus its one-character path: 2 × (40 + pathBytes).
  EXPECT_EQ(cache.bytesHeld(), 80 + 2 * pathBytes);
  // Adding c would need 120 bytes plus three paths, over the 100-byte budget, so the least recent
  // entry, a, is dropped.
  cache.store(key(L"c"), image(40));
  EXPECT_EQ(cache.find(key(L"a")), nullptr);
  EXPECT_EQ(cache.entryCount(), 2u);

  // An image of 200 bytes exceeds the whole budget, so it is refused outright.
  cache.store(key(L"d"), image(200));
  EXPECT_EQ(cache.find(key(L"d")), nullptr) << "larger than the whole budget";
  EXPECT_EQ(cache.entryCount(), 2u) << "and nothing was evicted for it";

  cache.store(key(L"b"), image(10));
  // b's 40-byte image is replaced by 10 bytes, which leaves c's 40 plus 10, plus the two paths.
  EXPECT_EQ(cache.bytesHeld(), 50 + 2 * pathBytes) << "storing a path again replaces its entry";
  cache.clear();
  EXPECT_EQ(cache.entryCount(), 0u);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}
