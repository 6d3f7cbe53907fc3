# The scroll bar's jump browses 100,000 drawings. Wine makes files in so large a folder slowly
# (each new name is compared with all the others), so they are made natively, once, empty, and
# renamed into place, so that builds running at the same time never see half of them.
add_custom_target(thumbview_test_folder VERBATIM COMMAND sh -c
  "cd /tmp && [ -d lumvex-test-view-100k ] || { d=lumvex-test-view-100k.$$; mkdir $d && (cd $d && seq -f d%06g.dwg 0 99999 | xargs touch) && mv -T $d lumvex-test-view-100k || rm -rf $d; }")
add_dependencies(ThumbViewTest thumbview_test_folder)
