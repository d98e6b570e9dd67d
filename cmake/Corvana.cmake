# Source lists by layer. Every subsystem folder under src/ holds its game logic
# at the top and its screens under screens/; app/ holds the main frame wiring.
set(CORVANA_SUBSYSTEMS core career frame squad engine aftermath matchday league
    prematch clubupdate playoffs cups market club season eurocups nationals stats)

function(corvana_glob_logic out)
  set(files "")
  foreach(s ${CORVANA_SUBSYSTEMS})
    file(GLOB f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${s}/*.cpp)
    list(APPEND files ${f})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(corvana_glob_screens out)
  set(files "")
  foreach(s ${CORVANA_SUBSYSTEMS})
    file(GLOB f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${s}/screens/*.cpp)
    list(APPEND files ${f})
  endforeach()
  file(GLOB app CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
  list(REMOVE_ITEM app ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  list(APPEND files ${app})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The platform and the game logic use no window, picture or sound: Qt Core's
# include folder is Qt's root too, where <QtWidgets/QWidget> would be found,
# so these targets see first a folder whose Gui, Widgets, Multimedia and
# Charts headers stop the build with a message.
function(corvana_senza_schermi target)
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/cmake/senza-schermi)
endfunction()

# Unity builds, when the build asks for them (scripts/costruisci.sh passes
# -DCMAKE_UNITY_BUILD=ON; OFF compiles each source alone): each target's
# sources go in units of up to CORVANA_UNITA_FILE files of one folder, so the
# Qt, GoogleTest and game headers a folder's files share are read once a unit,
# not once a file. The rule that keeps a unit whole and each file as it reads
# alone, which tests/stile/Unita.sh reads and says why each part: no two files
# of one folder give one name internal linkage in one namespace (an anonymous
# namespace is one namespace in a unit; a file keeps a name of its own apart
# in a named namespace of its own); none leaves the files after it a macro
# (each #define has its #undef), a using-directive other than `using
# namespace corvana;` or a using-declaration of a foreign name; no file-local
# function or variable bears the name of a function that its folder, a header
# it includes or the standard library (its common names, which the check
# lists) declares: a call in a file after it could find the file-local one
# instead. A source with definitions of its own
# is compiled alone (CMake's own rule), and so is a target whose UNITY_BUILD
# is off.
# What a source needs it includes itself, though in its unit the files
# before it supply it: each source that follows another in its unit is
# compiled alone as well, syntax only, by target corvana_da_solo, which CI
# builds after ./test (.ci/run) and the build of everything does not.
set(CORVANA_UNITA_FILE 8)
function(corvana_unita target)
  get_target_property(unita ${target} UNITY_BUILD)
  get_target_property(tipo ${target} TYPE)
  if(NOT unita OR tipo STREQUAL "INTERFACE_LIBRARY" OR tipo STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(fonti ${target} SOURCES)
  get_target_property(cartella_target ${target} SOURCE_DIR)
  set(da_solo "")
  foreach(fonte IN LISTS fonti)
    if(NOT fonte MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY ${cartella_target} OUTPUT_VARIABLE assoluto)
    cmake_path(GET assoluto PARENT_PATH cartella)
    cmake_path(RELATIVE_PATH cartella BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "${cartella}" chiave)
    if(NOT DEFINED conta_${chiave})
      set(conta_${chiave} 0)
    endif()
    math(EXPR gruppo "${conta_${chiave}} / ${CORVANA_UNITA_FILE}")
    math(EXPR conta_${chiave} "${conta_${chiave}} + 1")
    set_property(SOURCE ${assoluto} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${chiave}_${gruppo}")
    # CMake leaves out of the units a source with compile settings of its
    # own; of the others, the first of each unit is compiled as alone
    set(propria FALSE)
    foreach(p COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(v ${assoluto} TARGET_DIRECTORY ${target} ${p})
      if(v)
        set(propria TRUE)
      endif()
    endforeach()
    if(propria)
      continue()
    elseif(DEFINED primo_${chiave}_${gruppo})
      list(APPEND da_solo ${assoluto})
    else()
      set(primo_${chiave}_${gruppo} ${assoluto})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  if(da_solo)
    set_property(TARGET ${target} PROPERTY CORVANA_DA_SOLO ${da_solo})
    set_property(GLOBAL APPEND PROPERTY CORVANA_DA_SOLO ${target})
  endif()
endfunction()

# Twin targets of the targets built in units, target_da_solo, that compile
# alone, syntax only, the sources corvana_unita named: each the target's own
# compile command (its settings and those of the libraries it links, its
# precompiled header), as a build without units compiles it. Created in a
# folder of their own (cmake/da-solo), whose compile rule says
# -fsyntax-only, after every target of the tree has its units.
# The twins are no part of the build of everything: alone, a source reads
# again every Qt and GoogleTest header that its unit reads once for all its
# files. Target corvana_da_solo gathers the twins of the targets that build
# holds, and CI builds it after ./test (.ci/run); a target out of that build
# (a probe of tests/CMakeLists.txt) has its twin built only by name.
function(corvana_da_solo)
  add_custom_target(corvana_da_solo)
  get_property(targets GLOBAL PROPERTY CORVANA_DA_SOLO)
  foreach(t IN LISTS targets)
    get_target_property(fonti ${t} CORVANA_DA_SOLO)
    set(gemello ${t}_da_solo)
    add_library(${gemello} OBJECT EXCLUDE_FROM_ALL ${fonti})
    set_target_properties(${gemello} PROPERTIES UNITY_BUILD OFF)
    get_target_property(fuori ${t} EXCLUDE_FROM_ALL)
    if(NOT fuori)
      add_dependencies(corvana_da_solo ${gemello})
    endif()
    foreach(p LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES CXX_STANDARD
              CXX_EXTENSIONS PRECOMPILE_HEADERS_REUSE_FROM JOB_POOL_COMPILE)
      get_target_property(v ${t} ${p})
      if(NOT v STREQUAL "v-NOTFOUND")
        set_property(TARGET ${gemello} PROPERTY ${p} "${v}")
      endif()
    endforeach()
    get_target_property(pch ${t} PRECOMPILE_HEADERS)
    if(pch)
      set_property(TARGET ${gemello} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${t})
    endif()
    # and the folder of what moc writes for the target, which a source may
    # include, once moc has written it
    get_target_property(moc ${t} AUTOMOC)
    if(moc)
      get_target_property(cartella ${t} AUTOGEN_BUILD_DIR)
      if(NOT cartella)
        get_target_property(cartella ${t} BINARY_DIR)
        set(cartella ${cartella}/${t}_autogen)
      endif()
      target_include_directories(${gemello} PRIVATE ${cartella}/include)
      add_dependencies(${gemello} ${t}_autogen)
    endif()
  endforeach()
endfunction()

# The units of every target of folder `cartella` and the folders below it.
function(corvana_unita_cartella cartella)
  get_property(targets DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    corvana_unita(${t})
  endforeach()
  get_property(sotto DIRECTORY ${cartella} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS sotto)
    corvana_unita_cartella(${s})
  endforeach()
endfunction()

# The memory the build may take, in MiB: the machine's (/proc/meminfo, as
# CMake reads it), or less where the build runs in a control group with a
# limit (a container, a CI runner, systemd-run -p MemoryMax=): the smallest
# limit on the way from the group CMake runs in up to the root, cgroup v2's
# memory.max or v1's memory.limit_in_bytes. `radice` goes before /proc and
# /sys ("" for the system's own).
function(corvana_memoria esito totale radice)
  set(memoria ${totale})
  set(gruppi "")
  if(EXISTS ${radice}/proc/self/cgroup)
    file(STRINGS ${radice}/proc/self/cgroup gruppi)
  endif()
  foreach(gruppo IN LISTS gruppi)
    if(gruppo MATCHES "^0::(.*)$")
      set(cartella ${radice}/sys/fs/cgroup)
      set(limite memory.max)
    elseif(gruppo MATCHES "^[0-9]+:([^:]*,)?memory(,[^:]*)?:(.*)$")
      set(cartella ${radice}/sys/fs/cgroup/memory)
      set(limite memory.limit_in_bytes)
    else()
      continue()
    endif()
    set(percorso "${CMAKE_MATCH_${CMAKE_MATCH_COUNT}}")
    while(TRUE)
      if(EXISTS "${cartella}${percorso}/${limite}")
        file(STRINGS "${cartella}${percorso}/${limite}" byte LIMIT_COUNT 1)
        if(byte MATCHES "^[0-9]+$")
          math(EXPR mib "${byte} / 1048576")
          if(mib LESS memoria)
            set(memoria ${mib})
          endif()
        endif()
      endif()
      if(percorso STREQUAL "/" OR percorso STREQUAL "")
        break()
      endif()
      cmake_path(GET percorso PARENT_PATH percorso)
    endwhile()
  endforeach()
  set(${esito} ${memoria} PARENT_SCOPE)
endfunction()

# The build's jobs bounded by memory as well as by threads. Both commands
# build with a job a thread (scripts/costruisci.sh); a compile of the tests
# takes up to about 1 GB (a unit of screen tests), any other up to half that,
# so on a machine short of memory a job a thread would swap, or lose a
# compiler to the kernel. Each compile goes in one of two Ninja pools
# (tests/ puts its targets in "test", the rest are in "altri"), whose depths
# keep the heaviest mix Ninja can run at a job a thread within the memory,
# less 1 GiB for the system and the files the build reads and writes: as
# many other compiles as fit beside one of the tests', and as many of the
# tests' as fit with the other threads at the other kind. Where memory is
# ample both pools are as deep as the threads, and nothing waits.
set(CORVANA_MEMORIA_COMPILAZIONE_TEST 1024)
set(CORVANA_MEMORIA_COMPILAZIONE 512)
set(CORVANA_MEMORIA_RISERVATA 1024)

# The two pools' depths for `memoria` MiB and `fili` threads.
function(corvana_profondita memoria fili esito_test esito_altri)
  set(test ${CORVANA_MEMORIA_COMPILAZIONE_TEST})
  set(altro ${CORVANA_MEMORIA_COMPILAZIONE})
  math(EXPR libera "${memoria} - ${CORVANA_MEMORIA_RISERVATA}")
  math(EXPR altri "(${libera} - ${test}) / ${altro}")
  if(altri GREATER fili)
    set(altri ${fili})
  elseif(altri LESS 1)
    set(altri 1)
  endif()
  set(di_test 1)
  while(di_test LESS fili)
    math(EXPR n "${di_test} + 1")
    math(EXPR accanto "${fili} - ${n}")
    if(accanto GREATER altri)
      set(accanto ${altri})
    endif()
    math(EXPR picco "${n} * ${test} + ${accanto} * ${altro}")
    if(picco GREATER libera)
      break()
    endif()
    set(di_test ${n})
  endwhile()
  set(${esito_test} ${di_test} PARENT_SCOPE)
  set(${esito_altri} ${altri} PARENT_SCOPE)
endfunction()

function(corvana_lavori_per_memoria)
  cmake_host_system_information(RESULT totale QUERY TOTAL_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT fili QUERY NUMBER_OF_LOGICAL_CORES)
  corvana_memoria(memoria ${totale} "")
  corvana_profondita(${memoria} ${fili} di_test altri)
  set_property(GLOBAL PROPERTY JOB_POOLS test=${di_test} altri=${altri})
  set(CMAKE_JOB_POOL_COMPILE altri PARENT_SCOPE)
  message(STATUS "Compiles at once, for ${memoria} MiB and ${fili} threads: ${di_test} of the tests', ${altri} others")
endfunction()
