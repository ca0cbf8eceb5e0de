vd_test_folder(test-platform-ui platform/ui LINK Qt6::Test Qt6::PrintSupport Fontconfig::Fontconfig)

# A library with a dialog of its own module, loaded as the program loads the system's libraries.
add_library(fakelib-dialogs SHARED ${CMAKE_CURRENT_LIST_DIR}/fakelib/FakeDialogLibrary.cpp)
target_link_libraries(fakelib-dialogs PRIVATE veldoran-platform)
set_target_properties(fakelib-dialogs PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/platform-ui)
target_link_options(fakelib-dialogs PRIVATE -Wl,-Bsymbolic)
# The sanitizer runtime lives in the executable only (as for the run-time libraries).
if(NOT VELDORAN_SANITIZE)
  target_link_options(fakelib-dialogs PRIVATE -Wl,--no-undefined)
endif()
add_dependencies(test-platform-ui fakelib-dialogs)
vd_test_library_path(fakelib-dialogs)

# The file dialog's words under a Latin and under a Japanese locale, besides the machine's own.
foreach(locale C.UTF-8 ja_JP.UTF-8)
  add_test(NAME FileDialogWords.${locale}
    COMMAND test-platform-ui --gtest_filter=UiFileDialog.QtFileDialogSpeaksJapaneseWhateverTheLocale)
  set_tests_properties(FileDialogWords.${locale} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=${locale};LC_ALL=${locale}" RESOURCE_GROUPS "cpu:1")
endforeach()

# The file dialog's columns and the print preview's tool bar whole on the two desktops the program
# is made for.
foreach(screen 1024x768 1280x1024)
  add_test(NAME QtDialogsWhole.${screen}
    COMMAND test-platform-ui --gtest_filter=UiFileDialog.QtFileDialogShowsEveryColumnWhole:UiPrintPreview.*)
  set_tests_properties(QtDialogsWhole.${screen} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/screens/screen-${screen}.json"
    RESOURCE_GROUPS "cpu:1")
endforeach()
