# The fast 68000 core over every single-step vector file; fails on any state difference that the runner's
# table of known differences does not explain and on any cycle count that its charge classes do not give.
file(GLOB M68000_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000/*.json)
if(M68000_VECTOR_FILES)
    add_test(NAME m68000_vectors COMMAND cpu-vectors --cpu 68000 ${M68000_VECTOR_FILES})
else()
    add_test(NAME m68000_vectors COMMAND ${CMAKE_COMMAND} -E echo "skipped: no ../shared/testdata/m68000 vector files")
    set_tests_properties(m68000_vectors PROPERTIES SKIP_REGULAR_EXPRESSION "skipped:")
endif()
