vd_test_folder(test-contracts contracts)
# The test reads the contract headers and the landed lists, and inspects the built libraries.
add_dependencies(test-contracts pelmora surrick dovanne tovendlg halvette ombrisk)
