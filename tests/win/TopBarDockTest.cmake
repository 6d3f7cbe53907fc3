# It drags the top tool bar's gripper with real input: no other test may move the pointer meanwhile.
set_tests_properties(win_TopBarDockTest PROPERTIES RESOURCE_LOCK display)
