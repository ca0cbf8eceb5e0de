# The readers of the file families link here too: each meets a FIFO in its file's place.
vd_test_folder(test-platform-fs platform/fs
  LINK basemap-files graphics layers-settings-files municipal-files submarine-files)
add_dependencies(test-platform-fs bundled-data)

# Several windows appending to one file at once (TextWriterTest.cpp): a program that appends lines
# when the word comes, beside the test.
add_executable(text-appender ${CMAKE_CURRENT_LIST_DIR}/appender/TextAppender.cpp)
target_link_libraries(text-appender PRIVATE veldoran-platform)
set_target_properties(text-appender PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(test-platform-fs text-appender)
