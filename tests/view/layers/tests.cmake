# The land-layer drawer's dispatch against the layer stand-in, and drawn headless.
vd_test_folder(test-view-layers view/layers LINK veldoran-core)
add_dependencies(test-view-layers pelmora dovanne tovendlg halvette bundled-data)
vd_fake_library(test-view-layers fake-layer-libraries ${PROJECT_SOURCE_DIR}/tests/support/FakeLayerLibraries.cpp)
