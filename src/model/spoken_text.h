// The texts of the windows' table (lang/window_texts.h) in the language the
// battlefield speaks, with their values: for the core's message boxes and
// the network's session history.
#pragma once

#include "lang/window_texts.h"
#include "model/battlefield.h"

#include <initializer_list>
#include <string>

namespace tarkhal {

std::string spokenText(const Battlefield& game, WindowText id,
                       std::initializer_list<std::string> values = {});

} // namespace tarkhal
