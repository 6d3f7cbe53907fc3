# What the tree asks the shell about an item, against a folder of the test's own, and the start
# folder's shell path from the shell's own names.
target_sources(ShellAttributesTest PRIVATE
  ${CMAKE_SOURCE_DIR}/src/explorer/ShellAttributes.cpp
  ${CMAKE_SOURCE_DIR}/src/host/StartShellPath.cpp
  ${CMAKE_SOURCE_DIR}/src/host/TextConvert.cpp)
