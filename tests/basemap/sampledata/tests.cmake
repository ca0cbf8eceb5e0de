vd_test_folder(test-basemap-sampledata basemap/sampledata LINK dovanne basemap-files basemap-projection basemap-sheetindex)
