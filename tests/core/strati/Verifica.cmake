# Run by CTest (tests/CMakeLists.txt) as `cmake -DCOSTRUZIONE=<build>
# -DPROVA=<logica|piattaforma|override> -P`: builds the probes, each a file
# the compiler must refuse, and passes only when every probe stops where it
# should. A probe that compiles, or fails for another reason, means the
# compiler no longer holds what it should.
#  - logica: a logic file that includes a header of a window, picture or
#    sound module stops at the layers' guard (cmake/senza-schermi);
#  - piattaforma: a platform file that includes a header of the game above it
#    does not find it (the platform's include folder holds the platform alone);
#  - override: a widget that overrides Qt's event handlers without the word
#    override, with Q_OBJECT or without (tests/core/bordi/SenzaOverride.cpp,
#    ConQObjectSenzaOverride.cpp), is refused, as every file of the game's is
#    (-Werror=suggest-override, the top CMakeLists.txt);
#  - unita: a file that uses what only the file before it in its unit
#    includes (tests/core/unita/SenzaInclude.cpp): the unit compiles, and
#    the file compiled alone in the unit's twin, as CI's target
#    corvana_da_solo compiles the tree's (cmake/Corvana.cmake), does not.
#    -DUNITA=OFF, a build without units, compiles the file alone in its own
#    target.
if(PROVA STREQUAL "unita")
  set(bersaglio corvana_prova_unita)
  set(sonde SenzaInclude)
  set(errore "did you forget to")
  set(aperto "a file that compiles only after another in its unit passes the build")
  if(UNITA)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${COSTRUZIONE} --target corvana_prova_unita
                    OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
      message(FATAL_ERROR "the probe's unit does not compile, so it tells nothing\n${uscita}")
    endif()
    set(bersaglio corvana_prova_unita_da_solo)
  endif()
elseif(PROVA STREQUAL "piattaforma")
  set(bersaglio corvana_prova_piattaforma)
  set(sonde ConLogica)
  set(errore "core/Contesto.h: No such file or directory")
  set(aperto "the layers are open")
elseif(PROVA STREQUAL "override")
  set(bersaglio corvana_prova_override)
  set(sonde SenzaOverride ConQObjectSenzaOverride)
  set(errore "can be marked override [-Werror=suggest-override]")
  set(aperto "an override without the word override compiles")
else()
  set(bersaglio corvana_prova_strati)
  set(sonde ConQtGui ConQtWidgets ConQtMultimedia ConQtCharts)
  set(errore "error: #error \"the platform and the game logic use no Qt")
  set(aperto "the layers are open")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${COSTRUZIONE} --target ${bersaglio} -- -k 0
                OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita RESULT_VARIABLE esito)
# Ninja prints each failed file's errors together, after its FAILED line
# (a semicolon in them, which would split CMake's list, read as a comma).
string(REPLACE ";" "," blocchi "${uscita}")
string(REPLACE "FAILED: " ";" blocchi "${blocchi}")
set(aperti "")
foreach(sonda ${sonde})
  set(fermato FALSE)
  foreach(blocco IN LISTS blocchi)
    string(FIND "${blocco}" "${errore}" trovato)
    if(blocco MATCHES "^[^\n]*${sonda}\\.cpp" AND NOT trovato EQUAL -1)
      set(fermato TRUE)
    endif()
  endforeach()
  if(NOT fermato)
    list(APPEND aperti ${sonda})
  endif()
endforeach()
if(esito EQUAL 0 OR aperti)
  list(JOIN aperti ", " aperti)
  message(FATAL_ERROR "${aperto}: ${aperti} compiled or failed for another reason\n${uscita}")
endif()
message(STATUS "every probe of ${bersaglio} stops where the compiler should stop it")
