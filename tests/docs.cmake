# Every path that docs/architecture.md names exists; the checker itself reports each kind of wrong path.
set(DOC_PATHS_CHECK ${CMAKE_SOURCE_DIR}/scripts/check-doc-paths)
add_test(NAME docs_architecture_paths COMMAND ${DOC_PATHS_CHECK} ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/docs/architecture.md)
add_test(NAME docs_path_check_reports_faults
         COMMAND ${DOC_PATHS_CHECK} ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/docs/wrong_paths.md)
# The output is matched in place of the exit code: exactly the four faults, and nothing said about the sound paths.
set_tests_properties(docs_path_check_reports_faults PROPERTIES
  PASS_REGULAR_EXPRESSION "memory_absent\\.h.*tests/\\*\\.absent.*without its folder: memory\\.cpp.*missing file: \\.\\./nothing\\.md.*\n4 missing paths"
  FAIL_REGULAR_EXPRESSION "src/memory\\.h|src/cpu/z80/|tests/\\*\\.cmake|README|CMakeLists|ovik_bench")
# The README links the guide.
add_test(NAME docs_architecture_linked_from_readme
         COMMAND grep -q "](docs/architecture.md)" ${CMAKE_SOURCE_DIR}/README.md)
