# Read by ctest each time it starts, so that a new scene or popup is played without being listed anywhere.

function(add_run)
  list(JOIN ARGN " " flags)
  string(STRIP "playtest ${flags}" name)
  add_test("${name}" "${PLAYTEST}" ${ARGN})
  set_tests_properties("${name}" PROPERTIES LABELS playtest)
endfunction()

add_run()
add_run(--ads)
add_run(--ads --mash)
foreach(seed RANGE 1 3)
  add_run(--mash --seed ${seed})
endforeach()

add_run(--list)
execute_process(COMMAND "${PLAYTEST}" --list OUTPUT_VARIABLE entries OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REPLACE "\n" ";" entries "${entries}")
foreach(entry IN LISTS entries)
  separate_arguments(flags UNIX_COMMAND "--${entry}")
  add_run(${flags})
  add_run(${flags} --mash)
endforeach()

# A child who waits is never left in silence: the whole game, played by one who looks on before each move, and its
# trace read for quiet stretches and unanswered gestures.
add_test("playtest --dawdle 12 silences" sh -c "\"$1\" --dawdle 12 --trace silences.trace && python3 \"$2\" silences.trace"
         silences "${PLAYTEST}" "${CMAKE_CURRENT_LIST_DIR}/silences.py")
set_tests_properties("playtest --dawdle 12 silences" PROPERTIES LABELS playtest)
