# Both 68000 cores against each other over ten seeded random streams of two million instructions each (the short
# stream runs with the unit tests). Long: labelled slow.
add_test(NAME m68k_differential_long
         COMMAND ovik_tests --gtest_filter=M68kDifferential.DISABLED_LongRunHasOnlyKnownDifferences
                 --gtest_also_run_disabled_tests)
set_tests_properties(m68k_differential_long PROPERTIES LABELS slow TIMEOUT 1800)
