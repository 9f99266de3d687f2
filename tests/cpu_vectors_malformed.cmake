# The vector runner over tests of the wrong shape (a RAM pair of one item, a port without its direction, an
# empty prefetch, values outside 32 bits): each is reported as malformed and fails the run, nothing more.
foreach(cpu z80 68000 68020)
  set(file ${cpu})
  if(cpu STREQUAL "68020")
    set(file m68000)
  elseif(cpu STREQUAL "68000")
    set(file m68000)
  endif()
  add_test(NAME cpu_vectors_malformed_${cpu}
           COMMAND sh -c "out=$(\"$0\" --cpu $1 \"$2\"); status=$?; echo \"$out\"; test $status -eq 1 && test $(echo \"$out\" | grep -c 'malformed test') -eq $3"
                   $<TARGET_FILE:cpu-vectors> ${cpu} ${CMAKE_CURRENT_LIST_DIR}/tools/malformed/${file}.json $<IF:$<STREQUAL:${cpu},z80>,4,3>)
endforeach()
