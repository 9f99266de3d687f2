# The project configures wherever it is checked out, under a folder named like one of its own (fuzz) too.
add_test(NAME ovik_configures_under_a_fuzz_folder
         COMMAND sh -c "top=$(mktemp -d); mkdir -p \"$top/fuzz/ovik\" && cp -r \"$0\"/CMakeLists.txt \"$0\"/src \"$0\"/tests \"$0\"/tools \"$0\"/bench \"$0\"/data \"$top/fuzz/ovik\" && cmake -S \"$top/fuzz/ovik\" -B \"$top/build\" -DOVIK_BUILD_BENCH=OFF > \"$top/log\" 2>&1; status=$?; tail -5 \"$top/log\"; rm -rf \"$top\"; exit $status"
                 ${CMAKE_SOURCE_DIR})
