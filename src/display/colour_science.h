// How far apart two colours look, for people with normal colour vision and
// for the three kinds of dichromats: sRGB to linear light and back, the
// simulation of colour blindness, CIELAB (D65) and the CIEDE2000 difference.
// Plain C++: the palette table and its tests measure with it.
#pragma once

#include <cstdint>

namespace tarkhal {

// A colour as the screen takes it: 8 bits a channel.
struct Srgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Linear light, each channel 0..1.
struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Sight { Normal, Deuteranopia, Protanopia, Tritanopia };
inline constexpr Sight kSights[] = {Sight::Normal, Sight::Deuteranopia, Sight::Protanopia,
                                    Sight::Tritanopia};
const char* sightName(Sight sight);

// The sRGB transfer function (IEC 61966-2-1) one channel at a time.
double linearFromChannel(std::uint8_t channel);
std::uint8_t channelFromLinear(double linear);

LinearRgb linearFromSrgb(Srgb colour);
Srgb srgbFromLinear(LinearRgb colour);

// What a dichromat sees, by the matrices of Machado, Oliveira and Fernandes,
// "A Physiologically-based Model for Simulation of Color Vision Deficiency"
// (IEEE TVCG 15(6), 2009) at severity 1.0, in linear RGB and clamped to
// the screen's gamut. Normal sight leaves the colour as it is.
LinearRgb simulate(LinearRgb colour, Sight sight);

// CIELAB of a linear sRGB colour under the D65 white.
Lab labFromLinear(LinearRgb colour);

// The CIEDE2000 colour difference (kL = kC = kH = 1), as Sharma, Wu and
// Dalal give it in "The CIEDE2000 Color-Difference Formula: Implementation
// Notes, Supplementary Test Data, and Mathematical Observations" (Color
// Research & Application 30(1), 2005).
double ciede2000(const Lab& one, const Lab& two);

// The CIEDE2000 difference of two colours as the sight sees them.
double distanceSeen(LinearRgb one, LinearRgb two, Sight sight);

} // namespace tarkhal
