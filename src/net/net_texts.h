// The network's texts in the terminal's language, with their values, for its
// message boxes, the session history and the message window.
#pragma once

#include "lang/window_texts.h"
#include "model/battlefield.h"

#include <initializer_list>
#include <string>

namespace tarkhal {

std::string netText(const Battlefield& game, WindowText id,
                    std::initializer_list<std::string> values = {});

} // namespace tarkhal
