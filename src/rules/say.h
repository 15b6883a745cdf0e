// Builds the information panel's messages as recorded events, in the order
// the rules list them: Say(g).clear(true).army(a).phrase(phrase::Attacks, true) ...
// The flag of each call asks for a line end after the event.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

class Say {
  public:
    explicit Say(Battlefield& g) : g_(g) {}
    Say& clear(bool end = false) { return ev(evClear, 0, end); }
    Say& phrase(int n, bool end = false) { return ev(evPhrase, n, end); }
    Say& number(int v, bool end = false) { return ev(evNumber, v, end); }
    Say& spaces(int n, bool end = false) { return ev(evSpaces, n, end); }
    Say& dot(bool end = false) { return ev(evDot, 0, end); }
    Say& boldOn(bool end = false) { return ev(evBoldOn, 0, end); }
    Say& boldOff(bool end = false) { return ev(evBoldOff, 0, end); }
    Say& newLine(bool end = false) { return ev(evNewLine, 0, end); }
    Say& country(int c, bool end = false) { return ev(evCountry, c, end); }
    Say& army(int a, bool end = false) { return ev(evArmy, a, end); }
    Say& large(bool end = false) { return ev(evLarge, 0, end); }
    Say& normal(bool end = false) { return ev(evNormal, 0, end); }

  private:
    Say& ev(std::uint8_t code, int value, bool end) {
        g_.recordEvent(code, value, end);
        return *this;
    }
    Battlefield& g_;
};

} // namespace tarkhal
