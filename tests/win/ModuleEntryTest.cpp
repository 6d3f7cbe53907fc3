// The module's entry point as the host drives it: start-up, drawings, calls, other messages.
#include "ModuleHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleEntry, LoadingDeclaresTheModuleUnloadableAndMdiAwareAndRegistersTheDataManager) {
  {
    // The inner block ends the LoadedModule before the reactor count is checked again, so the zero
    // is the state after unloading.
    LoadedModule module;
    ASSERT_EQ(module.LoadResult(), kDevhostLoaded);
    EXPECT_TRUE(devhostModuleUnlocked());
    EXPECT_TRUE(devhostModuleMdiAware());
    EXPECT_EQ(devhostReactorCount(), 1);
  }
  EXPECT_EQ(devhostReactorCount(), 0) << "the data manager leaves with the module";
}

TEST(ModuleEntry, TheFunctionIsDefinedInEachDrawingAndUndefinedWhenOneCloses) {
  // Opened with two drawings, indexes 0 and 1; the upper-case lookup below expects the name to
  // match without regard to case.
  LoadedModule module(2);
  ASSERT_EQ(module.LoadResult(), kDevhostLoaded);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"LUMVEX"));

  const int third = devhostOpenDrawing();
  EXPECT_TRUE(devhostIsDefined(third, L"Lumvex")) << "a drawing opened later gets it too";

  // Closing the first of three drawings leaves two, reached again as indexes 0 and 1, and both
  // keep the function.
  devhostCloseDrawing(0);
  ASSERT_EQ(devhostDrawingCount(), 2);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"Lumvex"));
}

// Calls go only to drawings that defined the function.
TEST(ModuleEntry, UnloadMessageLeavesOpenDrawingsUntilTheirOwnUnload) {
  LoadedModule module(2);
  // The application's unload message answers OK yet undefines nothing; only the drawing unload
  // below removes the function, and from the active drawing alone.
  EXPECT_EQ(devhostSendEntryMessage(kUnloadAppMsg), kRetOK);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_TRUE(devhostIsDefined(1, L"Lumvex"));
  devhostActivateDrawing(1);
  EXPECT_EQ(devhostSendEntryMessage(kUnloadDwgMsg), kRetOK);
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  EXPECT_FALSE(devhostIsDefined(1, L"Lumvex"));
  // The call fails in drawing 1, where the function is gone, and succeeds once drawing 0 is
  // active, even by its lower-case name.
  EXPECT_FALSE(devhostInvoke(L"Lumvex", nullptr));
  devhostActivateDrawing(0);
  EXPECT_TRUE(devhostInvoke(L"lumvex", nullptr));
}

// Other entry messages, and function codes outside the table, do nothing but answer.
TEST(ModuleEntry, OtherMessagesAndCodesDoNothingCodeZeroRunsTheBrowseCall) {
  LoadedModule module;
  for (int code : {0, 6, 7, 8, 9, 10, 20, 99, -1}) EXPECT_EQ(devhostSendEntryMessage(code), kRetOK) << code;
  EXPECT_TRUE(devhostIsDefined(0, L"Lumvex"));
  // Each code outside the table still reports success and leaves a void result, with nothing
  // printed or alerted.
  for (int code : {-1, 1, 2, 1000}) {
    EXPECT_TRUE(devhostInvokeCode(code, nullptr));
    EXPECT_EQ(devhostResultKind(), RTNONE) << "code " << code << ": the module set a void result first";
  }
  EXPECT_TRUE(HostEvents().empty());
  // Code 0 with no arguments prints the missing-parameters message and then alerts it, in that
  // order.
  EXPECT_TRUE(devhostInvokeCode(0, nullptr));
  EXPECT_EQ(HostEvents(), (std::vector<HostEvent>{Printed(L"\nMissing parametrs\n"), Alerted(L"\nMissing parametrs\n")}));
}
}  // namespace
