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
