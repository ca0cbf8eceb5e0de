# The end-to-end test: the built program on a real X server (Xvfb), driven with real X events.
find_package(X11 REQUIRED)
add_executable(veldoran-screen-probe ${CMAKE_CURRENT_LIST_DIR}/ScreenProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClosedDialogWatch.cpp)
target_link_libraries(veldoran-screen-probe PRIVATE Qt6::Widgets X11::X11)
set_target_properties(veldoran-screen-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
# The probe is a tool of the tests, as the X server and xdotool are, and none of the program's
# code: the sanitizer tree builds it plain, for the runs start it every few tenths of a second
# and an instrumented start costs twice a plain one.
if(VELDORAN_SANITIZE)
  foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options veldoran-screen-probe ${property})
    list(REMOVE_ITEM options ${vd_sanitize_flags} -fsanitize=fuzzer-no-link)
    set_target_properties(veldoran-screen-probe PROPERTIES ${property} "${options}")
  endforeach()
endif()

# vd_end_to_end_test(<name> <timeout> <cost>): the properties of an end-to-end test.
function(vd_end_to_end_test name timeout cost)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} COST ${cost} RESOURCE_GROUPS "display:1")
endfunction()

# The script starts its own Xvfb (installed by the set-up script with xvfb-run) on a display it
# has checked is its own, so the runs go beside other tests; their COST (seconds, mostly waiting
# for the program) makes ctest start them first. They mostly wait, so they take no core of the
# ones scripts/test.sh offers ctest but a display of a few of their own (vd_end_to_end_test).
foreach(wm none openbox)
  add_test(NAME EndToEnd.MainWindow.${wm}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/main-window.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe> ${wm})
  vd_end_to_end_test(EndToEnd.MainWindow.${wm} 600 100)
endforeach()
# The runs' openbox, started late and slow to read its configuration, is at work once start_wm
# returns: a window mapped while it starts is never mapped.
add_test(NAME EndToEnd.WindowManagerStart COMMAND ${CMAKE_CURRENT_LIST_DIR}/window-manager-start.sh)
vd_end_to_end_test(EndToEnd.WindowManagerStart 300 10)
# The window the program opens with on the start desktops, under openbox: where StartWindow.h says.
add_executable(veldoran-e2e-start-window ${CMAKE_CURRENT_LIST_DIR}/StartWindowGeometry.cpp
  ${PROJECT_SOURCE_DIR}/app/shell/StartWindow.cpp)
target_include_directories(veldoran-e2e-start-window PRIVATE ${PROJECT_SOURCE_DIR})
set_target_properties(veldoran-e2e-start-window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
foreach(screen 1280x1024 1024x768)
  add_test(NAME EndToEnd.StartWindow.${screen}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/start-window.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe>
      $<TARGET_FILE:veldoran-e2e-start-window> ${screen})
  vd_end_to_end_test(EndToEnd.StartWindow.${screen} 300 30)
endforeach()
add_executable(veldoran-e2e-boundary-sources ${CMAKE_CURRENT_LIST_DIR}/BoundarySources.cpp)
target_include_directories(veldoran-e2e-boundary-sources PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(veldoran-e2e-boundary-sources PRIVATE veldoran-platform)
set_target_properties(veldoran-e2e-boundary-sources PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# Runs that could hang or lose the session: unusable profiles, FIFOs in data files' places, a long
# conversion ended while it runs.
add_test(NAME EndToEnd.Reliability
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/reliability.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe>
    $<TARGET_FILE:veldoran-e2e-boundary-sources> $<TARGET_FILE:veldoran-convert-boundaries>)
vd_end_to_end_test(EndToEnd.Reliability 600 100)

# A long command (the depth build) ended by SIGTERM and SIGHUP: the run's settings written.
add_test(NAME EndToEnd.LongCommands
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/long-commands.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe>)
vd_end_to_end_test(EndToEnd.LongCommands 600 60)

# A start while another window writes replacements: its temporary files stay, left-overs go.
add_test(NAME EndToEnd.LiveReplacements
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/live-replacements.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe>)
vd_end_to_end_test(EndToEnd.LiveReplacements 300 30)

# A registration waiting for a list that another process holds, its lock or the journal of a
# deletion beside it: the map where the closed dialog stood, the refusal told, nothing written.
foreach(wm none openbox)
  foreach(held catalogue journal)
    if(held STREQUAL catalogue)
      set(name EndToEnd.LockWait.${wm})
    else()
      set(name EndToEnd.JournalWait.${wm})
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_LIST_DIR}/lock-wait.sh ${VD_BIN_DIR}/veldoran
      $<TARGET_FILE:veldoran-screen-probe> ${wm} ${held})
    vd_end_to_end_test(${name} 300 20)
  endforeach()
endforeach()

# A record file of 6 GB: the start in bounded memory, and ended by SIGTERM while it reads.
add_test(NAME EndToEnd.HugeFiles
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/huge-files.sh ${VD_BIN_DIR}/veldoran $<TARGET_FILE:veldoran-screen-probe>)
vd_end_to_end_test(EndToEnd.HugeFiles 600 60)

# Every dialog of the menus and keys opens whole on a 1024 x 768 screen less a desktop panel and on
# a 1280 x 1024 screen, from a main window at the top and at the bottom of the screen, with a window
# manager and without one.
add_executable(veldoran-e2e-dialog-placement ${CMAKE_CURRENT_LIST_DIR}/DialogPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogWatch.cpp ${CMAKE_CURRENT_LIST_DIR}/XScreenReads.cpp)
target_include_directories(veldoran-e2e-dialog-placement PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(veldoran-e2e-dialog-placement PRIVATE veldoran-core vd-test-fixtures veldoran-platform
  Qt6::Widgets Qt6::Test X11::X11)
# Its three files compiled together, as the test folders are.
set_target_properties(veldoran-e2e-dialog-placement PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  UNITY_BUILD ON)
add_dependencies(veldoran-e2e-dialog-placement pelmora surrick dovanne tovendlg halvette ombrisk bundled-data)
foreach(screen 1024x768 1280x1024)
  foreach(wm none openbox)
    add_test(NAME EndToEnd.DialogPlacement.${screen}.${wm}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/dialog-placement.sh ${VD_BIN_DIR}/veldoran
        $<TARGET_FILE:veldoran-e2e-dialog-placement> $<TARGET_FILE:veldoran-screen-probe> ${screen} ${wm})
    vd_end_to_end_test(EndToEnd.DialogPlacement.${screen}.${wm} 600 100)
  endforeach()
endforeach()

# A dialog under a window manager that frames windows in slow steps, as openbox does on a busy
# machine: the program acts on no frame still being built.
add_executable(veldoran-e2e-slow-framing-wm ${CMAKE_CURRENT_LIST_DIR}/SlowFramingWm.cpp)
target_link_libraries(veldoran-e2e-slow-framing-wm PRIVATE X11::X11)
set_target_properties(veldoran-e2e-slow-framing-wm PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_executable(veldoran-e2e-slow-framing-probe ${CMAKE_CURRENT_LIST_DIR}/SlowFramingProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XScreenReads.cpp)
target_include_directories(veldoran-e2e-slow-framing-probe PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(veldoran-e2e-slow-framing-probe PRIVATE veldoran-platform Qt6::Widgets Qt6::Test X11::X11)
set_target_properties(veldoran-e2e-slow-framing-probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME EndToEnd.DialogPlacement.SlowFraming
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/slow-framing.sh $<TARGET_FILE:veldoran-e2e-slow-framing-wm>
    $<TARGET_FILE:veldoran-e2e-slow-framing-probe> $<TARGET_FILE:veldoran-screen-probe>)
vd_end_to_end_test(EndToEnd.DialogPlacement.SlowFraming 300 15)
