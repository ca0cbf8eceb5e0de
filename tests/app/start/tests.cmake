# Runs the real program: build it (and its libraries) first. A window's deletion killed half way
# is made by the dialog library's file code.
vd_test_folder(test-app-start app/start LINK dialogs-files)
add_dependencies(test-app-start veldoran)
