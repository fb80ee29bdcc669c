# Run by CTest before the tests (TEST_INCLUDE_FILES): one entry for each GoogleTest suite of a
# test binary, named TARGET:SUITE. A suite runs in one process, as GoogleTest runs a binary:
# a process per test paid the start of Qt and the first use of everything again for each test,
# about a sixth of the suite's time. Every test still starts from the program's start values
# (tests/support/test_main.cpp).
# Set by the includer: KV_CMAKE, KV_BINARY, KV_TARGET, KV_LIST (the entries, made again when the binary
# or a script is newer), KV_FILTER (the tests left to other entries), KV_WORKDIR, KV_PART (the most tests
# of one entry), KV_TIMEOUT (seconds for an entry's first test, KV_TIMEOUT_EACH for each further one).
if(NOT EXISTS "${KV_BINARY}")
  add_test("${KV_TARGET}_NOT_BUILT" "${KV_BINARY}")
  return()
endif()
if(NOT EXISTS "${KV_LIST}" OR "${KV_BINARY}" IS_NEWER_THAN "${KV_LIST}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${KV_LIST}" OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${KV_LIST}")
  execute_process(
    COMMAND "${KV_CMAKE}" -E env QT_QPA_PLATFORM=offscreen "${KV_BINARY}" --gtest_list_tests "--gtest_filter=${KV_FILTER}"
    WORKING_DIRECTORY "${KV_WORKDIR}"
    TIMEOUT 600
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${KV_BINARY} could not list its tests (${result}):\n${listing}${errors}")
  endif()
  # Suite lines stand at the start of a line and end with a dot (a typed suite adds a comment);
  # test lines are indented (a parameterised test adds a comment). Disabled tests do not run.
  string(REPLACE [[;]] [[\;]] listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(suite "")
  set(suites "")
  foreach(line IN LISTS listing)
    if(line MATCHES "^([^ ][^ ]*)\\.( *#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      set(tests_${suite} "")
      list(APPEND suites "${suite}")
    elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
      set(test "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "^DISABLED_|/DISABLED_" AND NOT test MATCHES "^DISABLED_")
        list(APPEND tests_${suite} "${suite}.${test}")
      endif()
    endif()
  endforeach()
  set(content "")
  foreach(suite IN LISTS suites)
    list(LENGTH tests_${suite} count)
    if(count EQUAL 0)
      continue()
    endif()
    # A large suite runs in parts of at most KV_PART tests, so that no entry holds up the end
    # of a run on few cores.
    math(EXPR parts "(${count} + ${KV_PART} - 1) / ${KV_PART}")
    set(first 0)
    foreach(part RANGE 1 ${parts})
      math(EXPR size "(${count} - ${first}) / (${parts} - ${part} + 1)")
      math(EXPR last "${first} + ${size} - 1")
      if(parts EQUAL 1)
        set(name "${KV_TARGET}:${suite}")
        set(filter "${suite}.*")
      else()
        set(name "${KV_TARGET}:${suite}#${part}")
        set(filter "")
        foreach(i RANGE ${first} ${last})
          list(GET tests_${suite} ${i} test)
          string(APPEND filter ":${test}")
        endforeach()
        string(SUBSTRING "${filter}" 1 -1 filter)
      endif()
      math(EXPR timeout "${KV_TIMEOUT} + (${size} - 1) * ${KV_TIMEOUT_EACH}")
      # Without measured times CTest starts the highest cost first: the parts of most tests.
      string(APPEND content
        "add_test([==[${name}]==] [==[${KV_BINARY}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${KV_WORKDIR}]==]"
        " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${timeout} COST ${size})\n")
      math(EXPR first "${last} + 1")
    endforeach()
  endforeach()
  file(WRITE "${KV_LIST}" "${content}")
endif()
include("${KV_LIST}")
