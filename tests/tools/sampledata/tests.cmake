# The sample-data converter's encoders and geometry (its netCDF and JSON readers are checked by
# the converter's own self-check whenever it runs; it is not part of the program's build). The
# geology record classifier is linked from Dovanne's code to read the relief-derived terrain set back;
# the place-name check applies the program's thinning rule, compiled in as the converter does.
vd_test_folder(test-tools-sampledata tools/sampledata LINK meshcode layers-settings-prefecture basemap-files)
set(vd_sampledata_src ${PROJECT_SOURCE_DIR}/tools/sampledata/src)
target_sources(test-tools-sampledata PRIVATE
  ${vd_sampledata_src}/basemapfiles/BaseMapFiles.cpp ${vd_sampledata_src}/basemapfiles/Sheets.cpp
  ${vd_sampledata_src}/geometry/GridCut.cpp ${vd_sampledata_src}/geometry/JapanArea.cpp
  ${vd_sampledata_src}/geometry/MeshSplit.cpp ${vd_sampledata_src}/geometry/Simplify.cpp
  ${vd_sampledata_src}/nationalland/CountryRivers.cpp ${vd_sampledata_src}/nationalland/LakeMesh.cpp
  ${vd_sampledata_src}/nationalland/MunicipalAreas.cpp ${vd_sampledata_src}/nationalland/MunicipalBoundaries.cpp
  ${vd_sampledata_src}/nationalland/MunicipalPlaces.cpp ${vd_sampledata_src}/nationalland/Land.cpp
  ${vd_sampledata_src}/nationalland/NationalLand.cpp ${vd_sampledata_src}/nationalland/PlaceNameChoice.cpp
  ${vd_sampledata_src}/nationalland/PlaceNameCheck.cpp ${vd_sampledata_src}/nationalland/PlaceNameFaults.cpp
  ${vd_sampledata_src}/nationalland/PlaceNameMaps.cpp ${vd_sampledata_src}/nationalland/MarkPlaces.cpp
  ${vd_sampledata_src}/nationalland/PlaceNameMend.cpp
  ${vd_sampledata_src}/nationalland/SurfaceAreas.cpp ${PROJECT_SOURCE_DIR}/userdata/PointThinning.cpp
  ${PROJECT_SOURCE_DIR}/app/placenames/PlaceNameKinds.cpp ${PROJECT_SOURCE_DIR}/app/shell/StartWindow.cpp
  ${vd_sampledata_src}/nationalland/Towns.cpp ${vd_sampledata_src}/nationalland/LabelCover.cpp
  ${vd_sampledata_src}/nationalland/ThinningOrder.cpp ${vd_sampledata_src}/nationalland/ThinningWalk.cpp
  ${vd_sampledata_src}/output/Output.cpp ${vd_sampledata_src}/output/StaticFiles.cpp
  ${vd_sampledata_src}/readers/GeoJson.cpp ${vd_sampledata_src}/readers/Prefectures.cpp
  ${vd_sampledata_src}/relief/ElevationMesh.cpp ${vd_sampledata_src}/relief/GeologySynth.cpp)
target_link_libraries(test-tools-sampledata PRIVATE Qt6::Core municipal-conversion dovanne-code basemap-projection)
# The converter's files are compiled together with the tests' files, as every test folder's are:
# alone, each paid again for the headers and templates it shares with the rest.
