# The general 68000-family core (68000 model) over every single-step vector file; fails on any failure that the
# runner's known-differences table does not explain.
file(GLOB M68020_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000/*.json)
ovik_shared_data_test(m68020_vectors ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000 COMMAND cpu-vectors --cpu 68020 ${M68020_VECTOR_FILES})
