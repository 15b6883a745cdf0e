// Turns the world description into pixels: which country each map pixel
// belongs to, the border lines, each country's rectangle on the map and on
// the mask sheet, and its label position; then checks every rule the game
// relies on.
#pragma once

#include "world_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

constexpr int kMapW = 840, kMapH = 589;     // background picture
constexpr int kSheetW = 748, kSheetH = 507; // mask sheet
constexpr int kReliefW = 752, kReliefH = 512;
constexpr int kCountries = 42;

struct Placed {
    int mapX = 0, mapY = 0, width = 0, height = 0;
    int sheetX = 0, sheetY = 0;
    int labelX = 0, labelY = 0;
    long area = 0; // shape pixels
};

struct Layout {
    int scale = 1;             // pixels of the grids below to a map pixel
    Grid<std::uint8_t> owner;  // country of each land pixel before borders, 0 sea
    Grid<std::uint8_t> shape;  // country whose shape holds the pixel, 0 none
    Grid<std::uint8_t> sliver; // land drawn at the wrap edges
    std::array<Placed, kCountries + 1> placed{};
};

// Rectangles on the map that panels cover and that must stay land-free.
struct Area {
    int x0, y0, x1, y1;
};
extern const std::vector<Area> kPanels;

bool buildLayout(const World& world, Layout& layout, std::string& error);

// The same world drawn `scale` times finer from its outlines, for screens of
// that density: the grids at scale x the size, the rectangles and labels of
// the map-sized layout, each shape kept within its rectangle there.
Layout fineLayout(const World& world, const Layout& base, int scale);

// Game rules on the neighbour lists: symmetric, at most six, the fixed
// slots, the entry countries of each continent, everything connected.
bool checkNeighbours(const World& world, std::string& error);

} // namespace mapgen

class QImage;
namespace mapgen {
// Every pixel of every shape is found as its own country by the game's hit
// test over the finished mask sheet.
bool checkHits(const Layout& layout, const QImage& mask, std::string& error);
} // namespace mapgen
