// The module's entry point as the host drives it (start-up, drawings, calls, other messages), and
// every path of the argument check of (Lumvex short short string string string), with the texts
// printed and alerted in their order and every node released.
#include "ExplorerHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {
const wchar_t *const kMissing = L"\nMissing parametrs\n";
const wchar_t *const kWrongType = L"\nArgument should be an short";

class ArgumentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m_module.LoadResult(), kDevhostLoaded);
    m_liveBefore = devhostLiveResbufCount();
  }
  void TearDown() override {
    devhostClearResult();
    EXPECT_EQ(devhostLiveResbufCount(), m_liveBefore) << "a node was left unreleased";
  }

  StateFileGuard m_state;
  LoadedModule m_module;
  long m_liveBefore = 0;
};

// The arguments are checked one by one. Missing ones, or a first one of the wrong type, print,
// then alert, then release; a wrong type at any later position releases first, then alerts,
// then prints, and beats a gap after it.
TEST_F(ArgumentCheck, MissingArgumentsAndWrongTypesInTheOrderOfWhereTheCheckStopped) {
  const auto printedFirst = [](const wchar_t *text, int nodes) {
    std::vector<HostEvent> events{Printed(text), Alerted(text)};
    if (nodes) events.push_back(Released(nodes));
    return events;
  };
  const auto releasedFirst = [](int nodes) {
    return std::vector<HostEvent>{Released(nodes), Alerted(kWrongType), Printed(kWrongType)};
  };
  const std::pair<resbuf *, std::vector<HostEvent>> rows[] = {
      {nullptr, printedFirst(kMissing, 0)},
      {acutBuildList(RTSTR, L"0", RTSHORT, 0, RTSTR, L"", RTSTR, L"", RTSTR, L"", 0), printedFirst(kWrongType, 5)},
      {acutBuildList(RTLONG, 70000, 0), printedFirst(kWrongType, 1)},
      {acutBuildList(RTSHORT, 0, 0), printedFirst(kMissing, 1)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, L"", RTSTR, L"", 0), printedFirst(kMissing, 4)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, L"a", 0), printedFirst(kMissing, 3)},
      {acutBuildList(RTSHORT, 0, RTSTR, L"0", RTSTR, L"", RTSTR, L"", RTSTR, L"", 0), releasedFirst(5)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSHORT, 1, RTSTR, L"", RTSTR, L"", 0), releasedFirst(5)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, L"", RTREAL, 1.0, RTSTR, L"", 0), releasedFirst(5)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, L"", RTSTR, L"", RTNIL, 0), releasedFirst(5)},
      {acutBuildList(RTSHORT, 0, RTSTR, L"x", 0), releasedFirst(2)},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSHORT, 1, 0), releasedFirst(3)}};
  for (const auto &[args, events] : rows) {
    devhostClearEvents();
    EXPECT_TRUE(devhostInvoke(L"Lumvex", args));
    EXPECT_EQ(HostEvents(), events);
    EXPECT_EQ(devhostResultKind(), RTNONE);
  }
}

// A well-typed call opens the explorer, which a watcher cancels as soon as it shows; texts
// longer than the bottom bar's caption buffers are cut, not overrun.
TEST_F(ArgumentCheck, WellTypedCallReleasesItsArgumentsCutsOverlongTextsAndGivesNilWhenCancelled) {
  const std::wstring longText(5000, L'x'), longFolder = L"C:\\" + std::wstring(4000, L'd') + L"\\";
  const std::vector<std::string> usual{"Ok", "Cancel"}, cut(2, std::string(55, 'x'));  // 56-byte buffers
  const std::tuple<resbuf *, int, std::vector<std::string>> rows[] = {
      {acutBuildList(RTSHORT, 0, RTSHORT, -3, RTSTR, L"", RTSTR, L"", RTSTR, L"", 0), 5, usual},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSHORT, 7, RTSTR, L"x", 0), 7, usual},
      {acutBuildList(RTSHORT, 0, RTSHORT, 0, RTSTR, longFolder.c_str(), RTSTR, longText.c_str(), RTSTR, longText.c_str(), 0), 5,
       cut}};
  for (const auto &[args, nodes, captions] : rows) {
    std::vector<std::string> shown;
    devhostClearEvents();
    const BrowseOutcome outcome = Browse(args, [&](HWND frame) {
      const std::vector<HWND> bars = ToolBars(frame);
      for (HWND caption : bars.size() == 2 ? Children(bars[1], "STATIC") : std::vector<HWND>{})
        shown.push_back(WindowText(caption));
      PostMessageA(frame, WM_COMMAND, 32796, 0);
    });
    EXPECT_TRUE(outcome.watcherFoundFrame);
    EXPECT_EQ(HostEvents(), (std::vector<HostEvent>{Released(nodes)}));
    EXPECT_EQ(outcome.resultKind, RTNIL);
    EXPECT_EQ(shown, captions);
  }
}

TEST(ModuleEntry, LoadingDeclaresTheModuleUnloadableAndMdiAwareAndRegistersTheDataManager) {
  {
    LoadedModule module;
    ASSERT_EQ(module.LoadResult(), kDevhostLoaded);
    EXPECT_TRUE(devhostModuleUnlocked());
    EXPECT_TRUE(devhostModuleMdiAware());
    EXPECT_EQ(devhostReactorCount(), 1);
  }
  EXPECT_EQ(devhostReactorCount(), 0) << "the data manager leaves with the module";
}

TEST(ModuleEntry, TheFunctionIsDefinedInEachDrawingAndUndefinedWhenOneCloses) {
  LoadedModule module(2);
  ASSERT_EQ(module.LoadResult(), kDevhostLoaded);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"LUMVEX"));

  const int third = devhostOpenDrawing();
  EXPECT_TRUE(devhostIsDefined(third, L"Lumvex")) << "a drawing opened later gets it too";

  devhostCloseDrawing(0);
  ASSERT_EQ(devhostDrawingCount(), 2);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"Lumvex"));
}

// Calls go only to drawings that defined the function.
TEST(ModuleEntry, UnloadMessageLeavesOpenDrawingsUntilTheirOwnUnload) {
  LoadedModule module(2);
  EXPECT_EQ(devhostSendEntryMessage(kUnloadAppMsg), kRetOK);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"Lumvex"));
  devhostActivateDrawing(1);
  EXPECT_EQ(devhostSendEntryMessage(kUnloadDwgMsg), kRetOK);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_FALSE(devhostIsDefined(1, L"Lumvex"));
  EXPECT_FALSE(devhostInvoke(L"Lumvex", nullptr));
  devhostActivateDrawing(0);
  EXPECT_TRUE(devhostInvoke(L"lumvex", nullptr));
}

TEST(ModuleEntry, OtherMessagesAndCodesDoNothingCodeZeroRunsTheBrowseCall) {
  LoadedModule module;
  for (int code : {0, 6, 7, 8, 9, 10, 20, 99, -1}) EXPECT_EQ(devhostSendEntryMessage(code), kRetOK) << code;
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  for (int code : {-1, 1, 2, 1000}) {
    EXPECT_TRUE(devhostInvokeCode(code, nullptr));
    EXPECT_EQ(devhostResultKind(), RTNONE) << "code " << code << ": the module set a void result first";
  }
  EXPECT_TRUE(HostEvents().empty());
  EXPECT_TRUE(devhostInvokeCode(0, nullptr));
  EXPECT_EQ(HostEvents(), (std::vector<HostEvent>{Printed(kMissing), Alerted(kMissing)}));
}
}  // namespace
