# The fast 68000 core over every single-step vector file; fails on any failure that the runner's table of
# known differences does not explain.
file(GLOB M68000_VECTOR_FILES ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000/*.json)
ovik_shared_data_test(m68000_vectors ${CMAKE_SOURCE_DIR}/../shared/testdata/m68000 COMMAND cpu-vectors --cpu 68000 ${M68000_VECTOR_FILES})
