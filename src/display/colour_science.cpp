// Colour spaces, colour-blind simulation and CIEDE2000.
#include "display/colour_science.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarkhal {

namespace {

using Matrix = double[3][3];

// Machado et al. 2009, Table 1, severity 1.0.
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};

// Linear sRGB to CIE XYZ, and the D65 white (IEC 61966-2-1).
constexpr Matrix kToXyz = {{0.4124564, 0.3575761, 0.1804375},
                           {0.2126729, 0.7151522, 0.0721750},
                           {0.0193339, 0.1191920, 0.9503041}};
// Dividing XYZ by this white gives linear (1, 1, 1) L = 100 and a = b = 0.
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

// A row-by-column product; the result reuses LinearRgb as a plain triple, so after kToXyz its r, g
// and b hold X, Y and Z.
LinearRgb times(const Matrix& m, LinearRgb c) {
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double labF(double t) {
    constexpr double d = 6.0 / 29.0;
    // The cube root above (6/29)^3, about 0.00886, and a straight line below it that meets it
    // there.
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Hue angle in degrees, 0..360; none (0) for a grey.
double hueAngle(double a, double b) {
    // A grey has no hue, so it gets 0.
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double pow7(double x) {
    const double x2 = x * x;
    // x^7 built from the square: x2 cubed, times x.
    return x2 * x2 * x2 * x;
}

} // namespace

const char* sightName(Sight sight) {
    switch (sight) {
    case Sight::Normal:
        return "normal";
    case Sight::Deuteranopia:
        return "deuteranopia";
    case Sight::Protanopia:
        return "protanopia";
    case Sight::Tritanopia:
        return "tritanopia";
    }
    return "";
}

double linearFromChannel(std::uint8_t channel) {
    const double v = channel / 255.0;
    // The linear segment covers channels up to 10: 10 / 255 = 0.0392, which gives 0.00304.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t channelFromLinear(double linear) {
    // Clamped first, so light outside 0..1 saturates to 0 or 255.
    const double v = clamp01(linear);
    const double e = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(e * 255));
}

LinearRgb linearFromSrgb(Srgb c) {
    return {linearFromChannel(c.r), linearFromChannel(c.g), linearFromChannel(c.b)};
}

Srgb srgbFromLinear(LinearRgb c) {
    return {channelFromLinear(c.r), channelFromLinear(c.g), channelFromLinear(c.b)};
}

LinearRgb simulate(LinearRgb c, Sight sight) {
    const Matrix* m = nullptr;
    switch (sight) {
    case Sight::Normal:
        return c;
    case Sight::Deuteranopia:
        m = &kDeuteranopia;
        break;
    case Sight::Protanopia:
        m = &kProtanopia;
        break;
    case Sight::Tritanopia:
        m = &kTritanopia;
        break;
    }
    // The matrices can push a channel below 0 or above 1, hence the clamp.
    const LinearRgb s = times(*m, c);
    return {clamp01(s.r), clamp01(s.g), clamp01(s.b)};
}

Lab labFromLinear(LinearRgb c) {
    const LinearRgb xyz = times(kToXyz, c);
    const double fx = labF(xyz.r / kWhiteX), fy = labF(xyz.g / kWhiteY), fz = labF(xyz.b / kWhiteZ);
    // L comes from Y alone; a compares X with Y and b compares Y with Z.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& one, const Lab& two) {
    const double meanChroma = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    // g stretches the a axis: near 0.5 for nearly grey pairs, near 0 once the mean chroma is well
    // above 25.
    const double g = 0.5 * (1 - std::sqrt(pow7(meanChroma) / (pow7(meanChroma) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const double h1 = hueAngle(a1, one.b), h2 = hueAngle(a2, two.b);

    const double dL = two.L - one.L, dC = c2 - c1;
    double dh = 0;
    // When either colour has no chroma its hue means nothing, so the hue difference stays 0.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        // Wraps into -180..180: h1 = 350 and h2 = 10 give -340, then +20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double L = (one.L + two.L) / 2, C = (c1 + c2) / 2;
    double h = h1 + h2;
    if (c1 * c2 != 0) {
        // Mean hue across the wrap: 350 and 10 sum to 360 with a gap over 180, so (360 - 360) / 2
        // = 0. When a chroma is 0, h stays the plain sum.
        if (std::abs(h1 - h2) <= 180)
            h /= 2;
        else
            h = h < 360 ? (h + 360) / 2 : (h - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(h - 30)) + 0.24 * std::cos(radians(2 * h)) +
                     0.32 * std::cos(radians(3 * h + 6)) - 0.20 * std::cos(radians(4 * h - 63));
    // The rotation term peaks at a hue of 275 degrees and fades within a few tens of degrees.
    const double dTheta = 30 * std::exp(-std::pow((h - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(C) / (pow7(C) + pow7(25)));
    const double l50 = (L - 50) * (L - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * C, sH = 1 + 0.015 * C * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, hh = dH / sH;
    return std::sqrt(l * l + c * c + hh * hh + rT * c * hh);
}

double distanceSeen(LinearRgb one, LinearRgb two, Sight sight) {
    // Both colours go through the same simulation before Lab, so the distance is the one that
    // sight perceives.
    return ciede2000(labFromLinear(simulate(one, sight)), labFromLinear(simulate(two, sight)));
}

} // namespace tarkhal
