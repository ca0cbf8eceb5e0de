# The layer commands of the document against a stand-in of the four libraries they call.
vd_test_folder(test-app-layers app/layers LINK veldoran-core Qt6::Test)
add_dependencies(test-app-layers pelmora dovanne tovendlg)
vd_fake_library(test-app-layers fake-layer-libraries ${PROJECT_SOURCE_DIR}/tests/support/FakeLayerLibraries.cpp)
