# The general 68000-family core (68000 model) over every single-step vector file; fails on any failure that the
# runner's known-differences table does not explain.
file(GLOB M68020_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000/*.json)
add_test(NAME m68020_vectors COMMAND cpu-vectors --cpu 68020 ${M68020_VECTOR_FILES})
