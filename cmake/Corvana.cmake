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
# them. A source with definitions of its own is compiled alone (CMake's own
# rule), and so is a target whose UNITY_BUILD is off.
set(CORVANA_UNITA_FILE 8)
function(corvana_unita target)
  get_target_property(unita ${target} UNITY_BUILD)
  get_target_property(tipo ${target} TYPE)
  if(NOT unita OR tipo STREQUAL "INTERFACE_LIBRARY" OR tipo STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(fonti ${target} SOURCES)
  get_target_property(cartella_target ${target} SOURCE_DIR)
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
    set_property(SOURCE ${fonte} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${chiave}_${gruppo}")
  endforeach()
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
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
