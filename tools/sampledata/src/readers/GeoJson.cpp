/*
 * Loads a GeoJSON file with Qt's JSON parser and returns its top-level "features" array. A missing
 * or non-array member gives an empty array.
 */
#include "tools/sampledata/src/readers/GeoJson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace sampledata {

QJsonArray readGeoJsonFeatures(const std::string& geoJsonPath) {
  QFile file(QString::fromStdString(geoJsonPath));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(geoJsonPath + ": cannot be read");
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) throw std::runtime_error(geoJsonPath + ": not a GeoJSON object");
  return document.object()["features"].toArray();
}

}  // namespace sampledata
