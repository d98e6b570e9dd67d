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
# alone: no two files of one folder give one name internal linkage in one
# namespace (an anonymous namespace is one namespace in a unit; a file keeps
# a name of its own apart in a named namespace of its own), nor leave a macro or a
# using-directive other than `using namespace corvana;` to the files after
# them (tests/stile/Unita.sh reads it). A source with definitions of its own
# is compiled alone (CMake's own rule), and so is a target whose UNITY_BUILD
# is off.
# What a source needs it includes itself, though in its unit the files
# before it supply it: each source that follows another in its unit is
# compiled alone as well, syntax only (corvana_da_solo), in the build of
# everything and not in the game's.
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
function(corvana_da_solo)
  get_property(targets GLOBAL PROPERTY CORVANA_DA_SOLO)
  foreach(t IN LISTS targets)
    get_target_property(fonti ${t} CORVANA_DA_SOLO)
    set(gemello ${t}_da_solo)
    add_library(${gemello} OBJECT ${fonti})
    set_target_properties(${gemello} PROPERTIES UNITY_BUILD OFF)
    foreach(p LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES CXX_STANDARD
              CXX_EXTENSIONS PRECOMPILE_HEADERS_REUSE_FROM EXCLUDE_FROM_ALL)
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

