// The world as described in the text sources of data/: coastlines, country
// regions, names, neighbours, labels, sea lanes, mountain ridges, continents.
#pragma once

#include "raster.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace mapgen {

struct Land {
    std::string name;
    Polygon outline;
    bool rough = true;
    int country = 0;  // an island or peninsula that is wholly one country
    bool sea = false; // an inland sea cut out of the land drawn before it
};

struct Country {
    int number = 0;
    std::string name;
    std::vector<int> neighbours; // in slot order
    bool hasLabel = false;       // an explicit label position (the sea labels)
    int labelX = 0, labelY = 0;
    bool hasHint = false; // where to look first for an automatic label
    Pt hint;
};

struct Lane {
    int a = 0, b = 0;
    std::vector<Pt> points;
};

struct Ridge {
    double height = 1.0, halfWidth = 6.0;
    std::vector<Pt> points;
};

// Land drawn at a map edge as the continuation of a country across the
// date line; it belongs to no country shape.
struct Sliver {
    int country = 0;
    Polygon outline;
};

struct Continent {
    int number = 0;
    std::string name;
    int first = 0, last = 0, bonus = 0;
    std::vector<int> entries;
    std::array<int, 3> colour{};
    Pt namePos; // where the continent map window prints the name
};

struct VictoryText {
    int width = 0, height = 0;
    std::vector<std::string> lines; // one per dissolve band
};

struct World {
    std::vector<Land> lands;
    // Country regions in file order: where they overlap, the later one wins.
    std::vector<std::pair<int, Polygon>> regions;
    std::map<int, Country> countries;
    std::vector<Lane> lanes;
    std::vector<Ridge> ridges;
    std::vector<Sliver> slivers;
    std::vector<Continent> continents;
    std::map<int, VictoryText> victory; // by language
    std::vector<std::string> splash;
};

// Reads every source file; on a malformed line returns false and says where.
bool readWorld(const std::string& dataDir, World& world, std::string& error);

} // namespace mapgen
