#pragma once
// The kind of a place name judged from the characters it holds (1 natural features, 2 other
// names, 3 stations), and the filter of the place-name classes the map display settings switch
// on: the kind to draw the name as, or -1 when it is hidden.
#include <string>

struct MapDisplaySettings;

int PlaceNameKind(const std::string& name);
int FilterPlaceName(const MapDisplaySettings& spec, const std::string& name);
