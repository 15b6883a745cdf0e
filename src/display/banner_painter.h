// The army banner across the top of the map: the strip, and for each army
// that holds a country its name and its cards in small.
#pragma once

#include "display/panel_pictures.h"
#include "model/game_state.h"

#include <QFont>

class QPainter;

namespace tarkhal {

constexpr int kBannerLeft = 24, kBannerTop = 1;
constexpr int kBannerWidth = 721, kBannerHeight = 50;
constexpr int kBannerEntryWidth = 120;

// The font of the army names: the map font made bold.
QFont bannerFont();

// Draws the banner in map coordinates. faces: the cards show their kinds
// (CardsUp, or the see-all-cards switch); otherwise their backs. marks: each
// name follows its army's mark, as the numbers on the map carry it.
void paintBanner(QPainter& painter, const GameState& state, const PanelPictures& pictures,
                 bool faces, bool marks);

} // namespace tarkhal
