# The Z80 in slices against stepping over many seeded programs, slice sizes and both board forms (the short run
# goes with the unit tests). Long: labelled slow.
add_test(NAME z80_sliced_differential_long
         COMMAND ovik_tests --gtest_filter=Z80SlicedAgainstStepped.DISABLED_LongRun --gtest_also_run_disabled_tests)
set_tests_properties(z80_sliced_differential_long PROPERTIES LABELS slow TIMEOUT 1800)
