# The framework's status bar, with a resource script of its own, the splitter and view printing.
target_sources(FwControlsTest PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/FwControlsTest.rc
  ${CMAKE_SOURCE_DIR}/src/fw/Controls.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/Menu.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/StatusBar.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/SplitterWnd.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/View.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/ViewPrinting.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/Dialog.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/DockContext.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/ToolBar.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/FrameWnd.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/Wnd.cpp
  ${CMAKE_SOURCE_DIR}/src/fw/WinApp.cpp)
target_link_libraries(FwControlsTest PRIVATE comctl32 comdlg32 winspool)
