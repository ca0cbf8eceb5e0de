#pragma once
// The features of a GeoJSON FeatureCollection file, the form of the national-land inputs.
#include <QJsonArray>

#include <string>

namespace sampledata {

// Throws when the file cannot be read or is not a JSON object.
QJsonArray readGeoJsonFeatures(const std::string& geoJsonPath);

}  // namespace sampledata
