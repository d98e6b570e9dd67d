# Run by CTest (tests/CMakeLists.txt) as `cmake -DCOSTRUZIONE=<build> -P`:
# builds the probes, each a logic file that includes a header of a module the
# logic may not use, and passes only when every probe stops at the layers'
# guard (cmake/senza-schermi). A probe that compiles, or fails for another
# reason, means the layers are open.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${COSTRUZIONE} --target corvana_prova_strati -- -k 0
                OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita RESULT_VARIABLE esito)
# Ninja prints each failed file's errors together, after its FAILED line.
string(REPLACE "FAILED: " ";" blocchi "${uscita}")
set(aperti "")
foreach(modulo QtGui QtWidgets QtMultimedia QtCharts)
  set(fermato FALSE)
  foreach(blocco IN LISTS blocchi)
    if(blocco MATCHES "^[^\n]*Con${modulo}\\.cpp" AND blocco MATCHES "error: #error \"the platform and the game logic use no Qt")
      set(fermato TRUE)
    endif()
  endforeach()
  if(NOT fermato)
    list(APPEND aperti ${modulo})
  endif()
endforeach()
if(esito EQUAL 0 OR aperti)
  list(JOIN aperti ", " aperti)
  message(FATAL_ERROR "a logic file that includes a header of ${aperti} is not stopped by the layers' guard\n${uscita}")
endif()
message(STATUS "no logic file compiles with a header of QtGui, QtWidgets, QtMultimedia or QtCharts")
