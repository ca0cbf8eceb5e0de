#include "tools/sampledata/src/nationalland/Towns.h"

#include "app/placenames/PlaceNameKinds.h"
#include "tools/sampledata/src/output/RecordLine.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

namespace sampledata {
namespace {

class ProtoReader {
 public:
  ProtoReader(const std::string& bytes, size_t begin, size_t end) : bytes_(bytes), pos_(begin), end_(end) {}
  bool atEnd() const { return pos_ >= end_; }
  uint64_t varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (pos_ >= end_) throw std::runtime_error("cities.pbf: varint past the end");
      const auto byte = static_cast<unsigned char>(bytes_[pos_++]);
      value |= uint64_t{byte & 0x7Fu} << shift;
      if (!(byte & 0x80)) return value;
    }
    throw std::runtime_error("cities.pbf: varint too long");
  }
  int64_t svarint() {
    const uint64_t v = varint();
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  size_t length() {
    const uint64_t n = varint();
    if (n > end_ - pos_) throw std::runtime_error("cities.pbf: field past the end");
    return static_cast<size_t>(n);
  }
  std::string text() {
    const size_t n = length();
    pos_ += n;
    return bytes_.substr(pos_ - n, n);
  }
  void skip(int wireType) {
    switch (wireType) {
      case 0: varint(); break;
      case 1: pos_ += 8; break;
      case 2: pos_ += length(); break;
      case 5: pos_ += 4; break;
      default: throw std::runtime_error("cities.pbf: unknown wire type");
    }
  }
  size_t position() const { return pos_; }

 private:
  const std::string& bytes_;
  size_t pos_, end_;
};

uint32_t word(const std::string& bytes, size_t at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("geonames.mo: truncated");
  uint32_t v;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;  // the catalogue is little-endian, as is every machine the tool runs on
}

// The id -> translation pairs of a gettext catalogue.
std::map<std::string, std::string> readCatalogue(const std::string& path) {
  const std::string bytes = readFile(path);
  if (word(bytes, 0) != 0x950412de) throw std::runtime_error(path + ": not a little-endian gettext catalogue");
  const uint32_t count = word(bytes, 8), originals = word(bytes, 12), translations = word(bytes, 16);
  auto string = [&](uint32_t table, uint32_t i) {
    const uint32_t length = word(bytes, table + 8 * i), offset = word(bytes, table + 8 * i + 4);
    if (size_t{offset} + length > bytes.size()) throw std::runtime_error(path + ": string past the end");
    return bytes.substr(offset, length);
  };
  std::map<std::string, std::string> catalogue;
  for (uint32_t i = 0; i < count; ++i) catalogue[string(originals, i)] = string(translations, i);
  return catalogue;
}

bool isSeat(const std::string& featureCode) { return featureCode == "PPLC" || featureCode.starts_with("PPLA"); }

bool borneByAny(const std::string& name, const std::vector<MunicipalArea>& areas) {
  return std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& a) { return bearsName(a, name); });
}

// The other place, not `skipped`, that names the municipality (its designated city for a ward's):
// one bearing its name, with or without the ending, that the municipality holds (伊達市 of 北海道
// does not name 伊達市 of 福島県).
template <class Skipped>
const Town* placeNaming(const MunicipalArea& area, const std::vector<Town>& towns,
                        const std::vector<MunicipalArea>& areas, Skipped skipped) {
  const std::string& name = placeNameOf(area);
  const Town* named = nullptr;
  for (const auto& other : towns) {
    if (skipped(other) || withoutEnding(other.name) != withoutEnding(name)) continue;
    const MunicipalArea* holder = municipalityOfPoint(other.at, areas);
    if (holder && placeNameOf(*holder) == name && holder->code.substr(0, 2) == area.code.substr(0, 2)) named = &other;
  }
  return named;
}

// Whether a municipality bears the name, other than as the own name of the ward `holder` (岩槻 in
// さいたま市岩槻区 may stand as a district's name away from its city).
bool borneBesidesWard(const std::string& name, const MunicipalArea& holder, const std::vector<MunicipalArea>& areas) {
  return std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& a) {
    return bearsName(a, name) && !(&a == &holder && bearsWardName(a, name));
  });
}

// Gives the places whose names cannot stand (`misnamed`) a name a map gives them: where no other
// place names the municipality that holds the place, the municipality's name; else the place's own
// name (`ownName`) as a district's, unless that is empty, a single character, ends in 本 (the
// district 本町 of a place: 亀田本町), ends as a municipality's (今市 of 今市市), is a municipality's
// name (平田, its own municipality's stem included; a ward's own name in that ward aside) or stands
// within kDistrictApartKm of the place that names its municipality (串木野 by いちき串木野市, 龍野
// by たつの市), where the place is left out. Seats and larger places first, so the place that stands for the town takes its name.
template <class Misnamed, class OwnName>
void renameByMunicipality(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas, Misnamed misnamed,
                          OwnName ownName) {
  std::vector<Town*> renamed;
  for (auto& town : *towns)
    if (misnamed(town)) renamed.push_back(&town);
  std::stable_sort(renamed.begin(), renamed.end(), [](const Town* a, const Town* b) {
    return a->seat != b->seat ? a->seat : a->population > b->population;
  });
  std::set<const Town*> dropped;
  for (Town* town : renamed) {
    const MunicipalArea* area = municipalityOfPoint(town->at, areas);
    if (!area) {
      dropped.insert(town);
      continue;
    }
    const Town* named =
        placeNaming(*area, *towns, areas, [&](const Town& t) { return &t == town || dropped.contains(&t); });
    if (!named) {
      town->name = placeNameOf(*area);
      continue;
    }
    const QString own = ownName(*town);
    if (own.size() < 2 || own.endsWith(QStringLiteral("本")) || endsAsMunicipality(own.toStdString()) ||
        borneBesidesWard(own.toStdString(), *area, areas) || distanceKm(named->at, town->at) < kDistrictApartKm) {
      dropped.insert(town);
      continue;
    }
    town->name = own.toStdString();
  }
  std::erase_if(*towns, [&](const Town& t) { return dropped.contains(&t); });
}

// The part of an address before the town mark inside it (白浜 of 白浜町宇佐崎南), or empty.
QString formerTownOf(const std::string& name) {
  const QString text = QString::fromStdString(name);
  for (qsizetype i = 1; i + 1 < text.size(); ++i)
    if (text[i] == QChar(u'町') || text[i] == QChar(u'村')) return text.left(i);
  return {};
}

// Whether GeoNames writes the place as a town's district: a name joined by a hyphen to a part in
// lower case (Maebaru-chūō, Ryōtsu-minato), not a municipality's own (Hitachi-Naka).
bool joinedToDistrict(const std::string& geonamesName) {
  const size_t hyphen = geonamesName.find('-');
  return hyphen != std::string::npos && hyphen + 1 < geonamesName.size() &&
         !(geonamesName[hyphen + 1] >= 'A' && geonamesName[hyphen + 1] <= 'Z');
}

// A name ending in 市, 町 or 村 that no municipality of today bears (能代町 for 能代市, 浜北市 merged
// into 浜松市, the districts 元町 and 本町) is not left to pass for one: the place takes its
// municipality's name, or keeps its own without the ending (浜北, 水沢), or is left out.
void nameFormerMunicipalities(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  renameByMunicipality(
      towns, areas, [&](const Town& t) { return endsAsMunicipality(t.name) && !borneByAny(t.name, areas); },
      [](const Town& t) { return withoutEnding(t.name); });
}

// An address is no town's name: the place takes its municipality's name (鳴門町三ッ石 -> 鳴門市),
// or the former town's own name (水口町的場 -> 水口), or is left out (白浜町宇佐崎南 by 姫路市).
void nameAddresses(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  renameByMunicipality(
      towns, areas, [&](const Town& t) { return isAddress(t, areas); },
      [](const Town& t) { return formerTownOf(t.name); });
}

// A district's name (one no municipality bears; a prefecture's seat aside, 東京都 being its
// prefecture's label) is mended as an address is: the place takes its municipality's name where no
// other place names it (入膳 -> 入善町), else keeps its own name where it stands kDistrictApartKm or
// more from the place that names its municipality, else it is left out (大曲 by 大仙市): no town is
// named twice as a city and as one of its districts.
void nameDistricts(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  renameByMunicipality(
      towns, areas, [&](const Town& t) { return !t.capital && !borneByAny(t.name, areas); },
      [](const Town& t) { return QString::fromStdString(t.name); });
}

// A ward of a designated city names no town: a place named as the ward that holds it (中央区 of
// さいたま市, 岩槻 of its 岩槻区) is mended as an address is: it takes its city's name where no other
// place names the city, keeps the ward's own name as a district's where that has no 区 and stands
// kDistrictApartKm or more from the place that names the city (浜北), and is left out otherwise:
// 中央区 alone reads as another city's ward, and 岩槻 6 km from さいたま names the city twice.
void nameWards(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  renameByMunicipality(
      towns, areas,
      [&](const Town& t) {
        const MunicipalArea* area = municipalityOfPoint(t.at, areas);
        return area && bearsWardName(*area, t.name);
      },
      [](const Town& t) {
        const QString name = QString::fromStdString(t.name);
        return name.endsWith(u'区') ? QString() : name;
      });
}

// A place named by the stem of the city that holds it or borders it (仙台, 奈良, むつ) takes the
// city's full name (仙台市): a user looks a city up by it, and 長野 is found by 長野市 only as part
// of 河内長野市.
void nameCitiesInFull(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  for (auto& town : *towns) {
    const QString name = QString::fromStdString(town.name);
    for (const auto& area : areas) {
      const std::string& city = placeNameOf(area);
      if (!QString::fromStdString(city).endsWith(u'市') || withoutEnding(city) != name || city == town.name ||
          !holdsOrBorders(area, town.at))
        continue;
      town.name = city;
      break;
    }
  }
}

// The map draws a name that holds 山, 湖, 峰 or 岳 without 市 or 町 as a mountain's or a lake's. Such
// a town takes the full name of the municipality that holds it where that bears its stem (松山 ->
// 松山市) or no other place names it (塩山 -> 甲州市), else it is left out. Seats and larger places
// first, so the place that stands for the town takes its name.
void nameTownsReadAsNature(std::vector<Town>* towns, const std::vector<MunicipalArea>& areas) {
  std::vector<Town*> natural;
  for (auto& town : *towns)
    if (readAsNature(town.name)) natural.push_back(&town);
  std::stable_sort(natural.begin(), natural.end(), [](const Town* a, const Town* b) {
    return a->seat != b->seat ? a->seat : a->population > b->population;
  });
  std::set<const Town*> dropped;
  for (Town* town : natural) {
    const MunicipalArea* area = municipalityOfPoint(town->at, areas);
    if (!area) {
      dropped.insert(town);
      continue;
    }
    const std::string& full = placeNameOf(*area);
    const bool named = std::any_of(towns->begin(), towns->end(), [&](const Town& other) {
      return &other != town && !dropped.contains(&other) && withoutEnding(other.name) == withoutEnding(full);
    });
    if (withoutEnding(town->name) == withoutEnding(full) || !named) town->name = full;
    else dropped.insert(town);
  }
  std::erase_if(*towns, [&](const Town& t) { return dropped.contains(&t); });
}

// D.MMSS, whole seconds rounded.
std::string degreesMinutesSeconds(double degrees, const char* format) {
  const long seconds = std::lround(degrees * 3600.0);
  char text[32];
  std::snprintf(text, sizeof text, format, seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace

QString withoutEnding(const std::string& name) {
  QString text = QString::fromStdString(name);
  if (text.size() > 1 && QStringLiteral("市町村区").contains(text.back())) text.chop(1);
  return text;
}

bool readAsNature(const std::string& name) { return PlaceNameKind(name) == 1; }

bool endsAsMunicipality(const std::string& name) {
  const QString text = QString::fromStdString(name);
  return text.size() > 1 && QStringLiteral("市町村").contains(text.back());
}

const Town* cityBesideDistrict(const Town& district, const std::vector<Town>& places,
                               const std::vector<MunicipalArea>& areas) {
  const MunicipalArea* area = municipalityOfPoint(district.at, areas);
  if (area ? borneBesidesWard(district.name, *area, areas) : borneByAny(district.name, areas)) return nullptr;
  const Town* named = area ? placeNaming(*area, places, areas, [&](const Town& t) { return &t == &district; }) : nullptr;
  return named && distanceKm(named->at, district.at) < kDistrictApartKm ? named : nullptr;
}

bool holdsFormerTown(const std::string& name, const std::vector<MunicipalArea>& areas) {
  return !formerTownOf(name).isEmpty() && !borneByAny(name, areas);
}

bool isAddress(const Town& town, const std::vector<MunicipalArea>& areas) {
  if (!town.japaneseName || borneByAny(town.name, areas)) return false;
  const bool formerCity = QString::fromStdString(town.name).endsWith(QChar(u'市'));
  return holdsFormerTown(town.name, areas) || (joinedToDistrict(town.geonamesName) && !formerCity) ||
         (town.seat && !town.capital && !endsAsMunicipality(town.name));
}

std::optional<std::string> japaneseTownName(int64_t id, const std::map<std::string, std::string>& townNames,
                                            const std::map<std::string, std::string>& catalogue) {
  const std::string key = std::to_string(id);
  if (const auto named = townNames.find(key); named != townNames.end()) return named->second;
  const auto translated = catalogue.find(key);
  if (translated == catalogue.end()) return std::nullopt;
  const std::string& name = translated->second;
  const bool latin = std::any_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  if (latin) return std::nullopt;
  return name;
}

std::vector<Town> readTowns(const std::string& pbfPath, const std::string& moPath,
                            const std::map<std::string, std::string>& townNames, const std::string& country) {
  const auto catalogue = readCatalogue(moPath);
  const std::string bytes = readFile(pbfPath);
  std::vector<Town> towns;
  int64_t lon = 0, lat = 0;  // the coordinates are deltas from the record before, across all records
  for (size_t at = 0; at < bytes.size();) {
    ProtoReader file(bytes, at, bytes.size());
    const size_t n = file.length();
    at = file.position() + n;
    ProtoReader record(bytes, file.position(), at);
    Town town;
    std::string townCountry;
    while (!record.atEnd()) {
      const uint64_t key = record.varint();
      const int tag = static_cast<int>(key >> 3), wire = static_cast<int>(key & 7);
      if (tag == 1 && wire == 0) town.id = record.svarint();
      else if (tag == 2 && wire == 2) town.name = record.text();
      else if (tag == 3 && wire == 2) townCountry = record.text();
      else if (tag == 5 && wire == 2) town.municipalityCode = record.text();
      else if (tag == 7 && wire == 2) {
        const std::string feature = record.text();
        town.seat = isSeat(feature);
        town.capital = feature == "PPLC" || feature == "PPLA";
      }
      else if (tag == 9 && wire == 0) town.population = static_cast<int64_t>(record.varint());
      else if (tag == 10 && wire == 0) lon += record.svarint();
      else if (tag == 11 && wire == 0) lat += record.svarint();
      else record.skip(wire);
    }
    town.at = {lon / 1e5, lat / 1e5};
    if (townCountry == country) {
      town.geonamesName = town.name;
      if (auto japanese = japaneseTownName(town.id, townNames, catalogue)) {
        town.name = std::move(*japanese);
        town.japaneseName = true;
      }
      towns.push_back(std::move(town));
    }
  }
  return towns;
}

std::vector<Town> nameTownsByMunicipality(std::vector<Town> towns, const std::vector<MunicipalArea>& areas,
                                          int* misplaced) {
  *misplaced = static_cast<int>(std::erase_if(towns, [&](const Town& t) {
    return t.japaneseName && !standsInItsMunicipality(t.at, t.name, areas);
  }));
  // The names the layer shows, without their endings, by prefecture (the first two digits of a
  // municipality's code): 府中市 may stand twice in Japan, but not twice in one prefecture.
  std::set<std::pair<std::string, QString>> shown;
  for (const auto& town : towns)
    if (town.japaneseName)
      if (const MunicipalArea* area = municipalityOfPoint(town.at, areas))
        shown.insert({area->code.substr(0, 2), withoutEnding(town.name)});
  std::vector<Town*> unnamed;
  for (auto& town : towns)
    if (!town.japaneseName) unnamed.push_back(&town);
  std::stable_sort(unnamed.begin(), unnamed.end(), [](const Town* a, const Town* b) {
    return a->seat != b->seat ? a->seat : a->population > b->population;
  });
  for (Town* town : unnamed) {
    const MunicipalArea* area = municipalityOfPoint(town->at, areas);
    if (!area || (!town->municipalityCode.empty() && town->municipalityCode != area->code)) continue;
    // A place in a ward stands for its designated city while no place names the city (相模原).
    const std::string prefecture = area->code.substr(0, 2);
    // The ward is named then too: a second place of it would name the same place again.
    const bool wardNamed = !shown.insert({prefecture, withoutEnding(area->name)}).second;
    if (!area->city.empty() && shown.insert({prefecture, withoutEnding(area->city)}).second) town->name = area->city;
    else if (!wardNamed) town->name = area->name;
    else continue;
    town->japaneseName = true;
  }
  std::erase_if(towns, [](const Town& t) { return !t.japaneseName; });
  nameAddresses(&towns, areas);
  nameFormerMunicipalities(&towns, areas);
  nameTownsReadAsNature(&towns, areas);
  nameWards(&towns, areas);
  nameDistricts(&towns, areas);
  nameCitiesInFull(&towns, areas);
  return towns;
}

void markListedCities(std::vector<Town>* towns, const std::map<std::string, std::string>& listedCities,
                      const std::vector<MunicipalArea>& areas) {
  for (auto& town : *towns) {
    const MunicipalArea* area = municipalityOfPoint(town.at, areas);
    town.listedLarge = area && listedCities.contains(area->name) && bearsName(*area, town.name);
  }
}

std::set<CityKey> searchedCities(const std::string& tsvPath, const std::vector<Prefecture>& prefectures) {
  std::set<CityKey> cities;
  for (const auto& row : readNameRows(tsvPath)) {
    const auto p = std::find_if(prefectures.begin(), prefectures.end(),
                                [&](const Prefecture& prefecture) { return prefecture.name == row.second; });
    if (p == prefectures.end()) throw std::runtime_error(tsvPath + ": no prefecture " + row.second);
    cities.insert({p->code, row.first});
  }
  return cities;
}

std::set<CityKey> citiesFoundByFullName(const std::set<CityKey>& searched,
                                        const std::map<std::string, std::string>& coreCities,
                                        const std::vector<Prefecture>& prefectures,
                                        const std::vector<MunicipalArea>& areas) {
  std::set<CityKey> cities = searched;
  for (const auto& area : areas) {
    const std::string& city = placeNameOf(area);
    if (!area.city.empty() || coreCities.contains(city)) cities.insert({prefectureCodeOf(area), city});
  }
  for (const auto& p : prefectures) {
    const MunicipalArea* seat = municipalityOfPoint({p.officeLonMinutes / 60.0, p.officeLatMinutes / 60.0}, areas);
    if (seat && QString::fromStdString(placeNameOf(*seat)).endsWith(u'市')) cities.insert({p.code, placeNameOf(*seat)});
  }
  return cities;
}

void markSearchedCities(std::vector<Town>* towns, const std::set<CityKey>& cities,
                        const std::vector<MunicipalArea>& areas) {
  for (auto& town : *towns) {
    // The municipality bearing its name that holds it, else one by whose border it stands (向日 on
    // the simplified outline's far side).
    const MunicipalArea* area = municipalityOfPoint(town.at, areas);
    if (!area || !bearsName(*area, town.name)) {
      const auto bearer = std::find_if(areas.begin(), areas.end(), [&](const MunicipalArea& a) {
        return bearsName(a, town.name) && holdsOrBorders(a, town.at);
      });
      area = bearer == areas.end() ? nullptr : &*bearer;
    }
    const bool listed = area && cities.contains({prefectureCodeOf(*area), placeNameOf(*area)});
    town.searchedFor = listed || town.listedLarge;
  }
}

ByteBuffer townFile(const std::vector<Town>& towns, const std::vector<PrefecturePolygon>& polygons,
                    MeshPrefectures* meshes) {
  ByteBuffer out;
  for (const auto& town : towns) {
    RecordLine line(70);
    line.put(0, "P");
    line.put(9, number("%08ld", toTenthSeconds(town.at.lon)));
    line.put(17, number("%08ld", toTenthSeconds(town.at.lat)));
    line.putText(30, toCp932(town.name), 30);
    line.put(60, number("%10ld", static_cast<long>(town.population)));
    appendLine(&out, line.text());
    const int prefecture = prefectureOfPoint(town.at, polygons);
    if (prefecture) (*meshes)[meshCodeOf(town.at)].insert(prefecture);
  }
  return out;
}

// The sources give no elevation: below -899 the program prints none.
constexpr const char* kNoElevation = " -999";

ByteBuffer placeNameFile(const std::vector<Town>& places) {
  ByteBuffer out;
  for (const Town& t : places)
    appendLine(&out, toCp932(t.name) + " " + degreesMinutesSeconds(t.at.lat, "%ld.%02ld%02ld") + " " +
                         degreesMinutesSeconds(t.at.lon, "%ld.%02ld%02ld") + kNoElevation);
  return out;
}

}  // namespace sampledata
