// The army palette: colours, number colours and relief sheets of the six
// armies in 3D and 2D, the colour-blind palette beside the standard one, and
// the colour of the window border at a turn start.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

// Which relief sheet paints an army's countries in 3D (PlayerRecord::texture).
enum ReliefSheet : i16 {
    kReliefMain = 0, // pctTexture
    kReliefLite = 1, // pctTextureLite
    kReliefGrey = 2, // pctTextureGrey
};

struct PaletteOptions {
    bool display3D = true;
    bool greenOption = false;  // "Change green saturation."
    bool yellowOption = false; // "Change yellow saturation."
    bool grayOption = false;   // "Change gray luminosity."
    // "Colour-blind palette": colours every sight tells apart, in place of the
    // standard ones and of the three options above.
    bool colourBlind = false;
};

// Fills color, displayColor, shadeColor, liteTexture and texture of armies
// 1..6. Recolouring the setup screen's army boxes is the caller's part.
void applyPalette(GameState& state, const PaletteOptions& options);

// Background of the main window when army a's turn starts: light grey unless
// the border shows colours, the setup screen is hidden, a is not a computer
// player and a is played at this terminal; then a's displayColor.
Rgb borderColour(const GameState& state, i16 army, bool setupShowing, bool computerPlayer,
                 bool playedHere);

} // namespace tarkhal
