// The pictures of the panels, the banner, the tool box, the dialogs and the
// splash: drawn here in code, deterministically.
#pragma once

#include "layout.h"

#include <QImage>

#include <string>
#include <vector>

namespace mapgen {

struct NamedPicture {
    std::string name;
    QImage image;
};

std::vector<NamedPicture> gamePictures(const World& world, const QImage& background,
                                       const Layout& layout);

} // namespace mapgen
