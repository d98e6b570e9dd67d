# Run by CTest (tests/CMakeLists.txt) as `cmake -P`: the build's compiles
# held to the memory (cmake/Corvana.cmake, corvana_lavori_per_memoria).
#  - For a table of machines, the pools' depths, and that the heaviest mix
#    Ninja can run at a job a thread fits in the memory less what is kept
#    for the system; and that where the memory is ample nothing waits.
#  - The memory read, on a copy of /proc and /sys with a cgroup v2 and a v1
#    limit: the smallest limit on the way up counts, the machine's where none
#    is lower.
#  - With -DCOSTRUZIONE=<build folder>, that the build holds its compiles in
#    the pools: each compile in one, the test programs' in the tests', and
#    each source compiled alone (corvana_da_solo) in its target's.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Corvana.cmake)
set(guasti "")

#     MiB  threads  tests'  others
set(casi
    24103   8        8       8
    16384   8        8       8
    8192    8        6       8
    16384   16       14      16
    4096    8        1       4
    2048    8        1       1
    8192    1        1       1)
while(casi)
  list(POP_FRONT casi memoria fili atteso_test atteso_altri)
  corvana_profondita(${memoria} ${fili} di_test altri)
  if(NOT di_test EQUAL atteso_test OR NOT altri EQUAL atteso_altri)
    list(APPEND guasti "${memoria} MiB, ${fili} threads: ${di_test} of the tests' and ${altri} others at once, not ${atteso_test} and ${atteso_altri}")
  endif()
  # the heaviest mix: h of the tests' beside the others the pool and the
  # threads leave, for every h; where not even one of each fits, one of each
  math(EXPR libera "${memoria} - ${CORVANA_MEMORIA_RISERVATA}")
  math(EXPR minimo "${CORVANA_MEMORIA_COMPILAZIONE_TEST} + ${CORVANA_MEMORIA_COMPILAZIONE}")
  foreach(h RANGE 0 ${di_test})
    math(EXPR accanto "${fili} - ${h}")
    if(accanto GREATER altri)
      set(accanto ${altri})
    endif()
    math(EXPR picco "${h} * ${CORVANA_MEMORIA_COMPILAZIONE_TEST} + ${accanto} * ${CORVANA_MEMORIA_COMPILAZIONE}")
    if(picco GREATER libera AND picco GREATER minimo)
      list(APPEND guasti "${memoria} MiB, ${fili} threads: ${h} of the tests' and ${accanto} others take ${picco} MiB")
    endif()
  endforeach()
endwhile()

# A copy of the system's files, each case's own.
set(radice ${CMAKE_CURRENT_BINARY_DIR}/lavori-per-memoria)
function(sistema gruppi)
  file(REMOVE_RECURSE ${radice})
  file(WRITE ${radice}/proc/self/cgroup "${gruppi}\n")
  set(limiti ${ARGN})
  while(limiti)
    list(POP_FRONT limiti file byte)
    file(WRITE ${radice}/sys/fs/cgroup/${file} "${byte}\n")
  endwhile()
endfunction()
function(letta attesa caso)
  corvana_memoria(memoria 24103 ${radice})
  if(NOT memoria EQUAL attesa)
    set(guasti ${guasti} "${caso}: ${memoria} MiB read, not ${attesa}" PARENT_SCOPE)
  endif()
endfunction()
sistema("0::/utente/costruzione" utente/memory.max 6442450944 utente/costruzione/memory.max max)
letta(6144 "cgroup v2, the limit one group up")
sistema("0::/utente/costruzione" memory.max 4294967296 utente/costruzione/memory.max 8589934592)
letta(4096 "cgroup v2, the limit at the root")
sistema("4:memory:/lavoro\n0::/" memory/lavoro/memory.limit_in_bytes 3221225472
        memory/memory.limit_in_bytes 9223372036854771712)
letta(3072 "cgroup v1")
sistema("2:cpu,memory,pids:/lavoro" memory/lavoro/memory.limit_in_bytes 2147483648)
letta(2048 "cgroup v1, memory among other controllers")
sistema("0::/utente" utente/memory.max max)
letta(24103 "no limit below the machine's memory")
sistema("0::/utente")
letta(24103 "no cgroup files")
file(REMOVE_RECURSE ${radice})

if(COSTRUZIONE)
  file(STRINGS ${COSTRUZIONE}/build.ninja righe REGEX "^(build |  pool = )")
  set(compilazioni 0)
  set(edge "")
  foreach(riga IN LISTS righe ITEMS "build fine")
    if(riga MATCHES "^  pool = (.*)$")
      set(pool_${edge} ${CMAKE_MATCH_1})
      continue()
    endif()
    if(edge)
      list(APPEND edges ${edge})
    endif()
    set(edge "")
    if(riga MATCHES "^build ([^:]+): CXX_COMPILER__(.+)_[A-Za-z]+ ")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" edge)
      set(file_${edge} ${CMAKE_MATCH_1})
      set(target_${edge} ${CMAKE_MATCH_2})
      set(pool_${edge} "")
    endif()
  endforeach()
  foreach(edge IN LISTS edges)
    set(t ${target_${edge}})
    set(pool ${pool_${edge}})
    math(EXPR compilazioni "${compilazioni} + 1")
    if(NOT pool MATCHES "^(test|altri)$")
      list(APPEND guasti "${file_${edge}}: compiled in no pool of the memory's")
    elseif(file_${edge} MATCHES "^tests/CMakeFiles/" AND NOT pool STREQUAL "test")
      list(APPEND guasti "${file_${edge}}: a test program's compile in pool ${pool}")
    endif()
    if(NOT t MATCHES "_da_solo$")
      set(pool_del_target_${t} ${pool})
    endif()
  endforeach()
  foreach(edge IN LISTS edges)
    string(REGEX REPLACE "_da_solo$" "" t "${target_${edge}}")
    if(NOT t STREQUAL target_${edge} AND NOT pool_${edge} STREQUAL pool_del_target_${t})
      list(APPEND guasti "${file_${edge}}: compiled alone in pool ${pool_${edge}}, its target in ${pool_del_target_${t}}")
    endif()
  endforeach()
  if(compilazioni EQUAL 0)
    list(APPEND guasti "${COSTRUZIONE}/build.ninja: no compile read")
  endif()
endif()

if(guasti)
  list(JOIN guasti "\n" guasti)
  message(FATAL_ERROR "${guasti}")
endif()
message(STATUS "the compiles at once fit the memory, the machine's or its cgroup's")
