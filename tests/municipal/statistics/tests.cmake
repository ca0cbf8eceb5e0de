vd_test_folder(test-municipal-statistics municipal/statistics LINK surrick basemap-projection basemap-files municipal-files)
