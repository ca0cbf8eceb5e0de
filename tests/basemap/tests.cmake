vd_test_folder(test-basemap basemap LINK dovanne basemap-projection basemap-files)
