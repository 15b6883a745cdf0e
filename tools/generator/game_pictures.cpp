#include "game_pictures.h"
namespace mapgen {
std::vector<NamedPicture> gamePictures(const World&, const QImage&, const Layout&) {
    return {};
}
} // namespace mapgen
