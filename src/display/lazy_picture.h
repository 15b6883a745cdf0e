// A picture read from its file the first time it is needed, so that start-up
// reads only what the first screen shows.
#pragma once

#include "display/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QString>

namespace tarkhal {

class LazyPicture {
  public:
    LazyPicture() = default;
    // A missing or unreadable file gives a w x h picture filled with `fill`.
    LazyPicture(QString path, int w, int h, QRgb fill)
        : path_(std::move(path)), width_(w), height_(h), fill_(fill) {}

    bool fileExists() const { return QFileInfo::exists(path_); }
    bool loaded() const { return loaded_; }

    const QImage& get() const {
        if (!loaded_) {
            image_ = readPicture(path_);
            if (image_.isNull()) image_ = filledPicture(width_, height_, fill_);
            loaded_ = true;
        }
        return image_;
    }

  private:
    QString path_;
    int width_ = 0, height_ = 0;
    QRgb fill_ = 0;
    mutable QImage image_;
    mutable bool loaded_ = false;
};

} // namespace tarkhal
