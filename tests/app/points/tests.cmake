# Registered points, albums and routes as a user edits them on the program's main window: clicked,
# dragged, updated, deleted and joined into routes on the bundled sample map.
vd_test_folder(test-app-points app/points LINK veldoran-core Qt6::Test)
# The document binds the libraries at construction; the tests load the built ones.
add_dependencies(test-app-points pelmora dovanne tovendlg ombrisk surrick halvette bundled-data)
