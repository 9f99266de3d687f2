# Every drawing entry point against the per-pixel model over a long random run (a short run stands in the unit
# tests). Long: labelled slow.
add_test(NAME video_random_comparison_long
         COMMAND ovik_tests --gtest_filter=RandomComparisonTest.DISABLED_LongRunMatchesThePerPixelModel
                 --gtest_also_run_disabled_tests)
set_tests_properties(video_random_comparison_long PROPERTIES LABELS slow TIMEOUT 1800)
