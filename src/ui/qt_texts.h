// Qt's own texts (the buttons of message boxes, the file and colour dialogs)
// in the game's language, from the translations that come with the system's Qt.
#pragma once

#include <QTranslator>

namespace tarkhal {

class QtTexts {
  public:
    // Puts Qt's Italian texts in place for Italian and takes them away for any
    // other language. Without the system's translations Qt stays in English.
    void follow(int language);

  private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace tarkhal
