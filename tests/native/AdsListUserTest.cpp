// The result-list builder over the host's result buffers: the chain the browse returns, its
// ownership, and allocation failures of every append.
#include "host/AdsListUser.h"
#include "runtime/TestApi.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {
// The last chain handed to acedRetList, kept so that a test can compare it with the list's head.
const resbuf *g_returned = nullptr;
}  // namespace

// The host copies what it is given; here the test only needs to see what was passed.
extern "C" int acedRetList(const resbuf *chain) {
  // Only the pointer is kept, so the tests compare addresses, and the chain stays the list's to
  // free.
  g_returned = chain;
  return RTNORM;
}

namespace {
// The type of every node from `chain` to the end of its rbnext links, in order.
std::vector<short> Types(const resbuf *chain) {
  std::vector<short> types;
  for (; chain; chain = chain->rbnext) types.push_back(chain->restype);
  return types;
}

// Only the events of the fail kind, in the order recorded, with their texts.
std::vector<std::wstring> Failures() {
  std::vector<std::wstring> failures;
  for (int i = 0; i < devhostEventCount(); ++i)
    if (devhostEventKind(i) == kDevhostFail) failures.emplace_back(devhostEventText(i));
  return failures;
}

class AdsListUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    devhostClearEvents();
    // -1 lets allocations succeed again; TearDown sets it once more, so that the node count there
    // and the next test run with working allocations even after a test has stopped part-way.
    devhostFailAllocationsAfter(-1);
    // TearDown compares the live node count with this one, so every list a test builds must be
    // destroyed by the time the test ends.
    m_liveBefore = devhostLiveResbufCount();
  }
  void TearDown() override {
    devhostFailAllocationsAfter(-1);
    EXPECT_EQ(devhostLiveResbufCount(), m_liveBefore) << "every node is released with its list";
  }
  long m_liveBefore = 0;
};

TEST_F(AdsListUserTest, NestedListOfTextsFromListBeginToListEndWalkedThenHandedOverButStillOwned) {
  {
    ads_list_user empty;
    EXPECT_TRUE(empty.isEmpty());
    // Returning an empty list hands over null and records no event.
    empty.retList();
    EXPECT_EQ(g_returned, nullptr) << "an empty list passes null";
  }
  EXPECT_EQ(devhostEventCount(), 0) << "no release recorded for an empty list";
  ads_list_user list;
  // Each + appends to the tail and returns the list, so a whole chain is built in one expression.
  list + acutBuildList(RTLB, 0) + L"WALLS" + L"1" + L"MYCMD" + acutBuildList(RTLE, 0);
  EXPECT_EQ(Types(list.head()), (std::vector<short>{RTLB, RTSTR, RTSTR, RTSTR, RTLE}));
  EXPECT_EQ(list.tail()->restype, RTLE);
  EXPECT_EQ(list.tail()->rbnext, nullptr);
  // rewind puts the cursor before the head, so the first next returns the head itself, the RTLB
  // node.
  EXPECT_EQ(list.rewind(), list.head());
  EXPECT_EQ(list.next()->restype, RTLB);
  EXPECT_STREQ(list.next()->resval.rstring, L"WALLS");
  // These steps pass "1", "MYCMD" and RTLE; after the tail, next keeps returning null.
  for (int i = 0; i < 3; ++i) list.next();
  EXPECT_EQ(list.next(), nullptr);
  EXPECT_EQ(list.next(), nullptr);
  list.retList();
  // The head is handed over, yet the list stays non-empty, and TearDown's count shows that the
  // list still releases the nodes.
  EXPECT_EQ(g_returned, list.head());
  EXPECT_FALSE(list.isEmpty());
}

TEST_F(AdsListUserTest, FailedAllocationsAreReportedAndSkipped) {
  ads_list_user list;
  list + ads_int(1);
  // From here on every allocation fails, so each of the six appends below leaves the list as it
  // is.
  devhostFailAllocationsAfter(0);
  list + ads_int(2) + 3L + 4.0 + L"text";
  const long pair[2] = {1, 2};
  const ads_point point = {0, 0, 0};
  list + pair + point;
  devhostFailAllocationsAfter(-1);
  list + ads_int(5);
  // Only the appends before the failures began and after they ended are in the list.
  EXPECT_EQ(Types(list.head()), (std::vector<short>{RTSHORT, RTSHORT}));
  EXPECT_EQ(list.tail()->resval.rint, 5);
  std::vector<std::wstring> expected;
  // One failure message for each failed append, in order, each naming the overload that failed.
  for (const wchar_t *operand : {L"ads_int", L"long ", L"ads_real", L"char * ", L"long r[2]", L"ads_point"})
    expected.push_back(std::wstring(L"\n Error of allocate memory ads_list_user & operator + (") + operand + L")");
  EXPECT_EQ(Failures(), expected);
}

}  // namespace
