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
#    (-Werror=suggest-override, the top CMakeLists.txt).
if(PROVA STREQUAL "piattaforma")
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
# Ninja prints each failed file's errors together, after its FAILED line.
string(REPLACE "FAILED: " ";" blocchi "${uscita}")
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
