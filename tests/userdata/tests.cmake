vd_test_folder(test-userdata userdata LINK veldoran-core basemap-sheetindex)
# The document binds the libraries at construction; the tests load the built ones, and a fake
# dialog library for the place-name search.
add_dependencies(test-userdata pelmora dovanne tovendlg)
vd_fake_library(test-userdata userdata-fake-tovendlg
  ${CMAKE_CURRENT_SOURCE_DIR}/userdata/fake/FakeTovendlg.cpp)

# Two windows writing one point data file at once (PointDataRewriteRaceTest.cpp): a program that
# makes one write of the file when the word comes, beside the test.
add_executable(record-writer ${CMAKE_CURRENT_LIST_DIR}/writer/RecordWriter.cpp)
target_link_libraries(record-writer PRIVATE veldoran-app)
set_target_properties(record-writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(test-userdata record-writer)
