// The program's icon: a globe held by the armies' colours with a red flag
// planted on it, drawn at each size the desktop asks for.
#pragma once

#include <QImage>

namespace mapgen {

// The icon as a square picture of size x size pixels, on a clear ground.
QImage programIcon(int size);

} // namespace mapgen
