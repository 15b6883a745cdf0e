// Walks a command line option by option, taking each option's value when it
// has one, and says what is wrong with a value in a clear message.
#pragma once

#include "model/personal_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace tarkhal {

class ArgumentReader {
  public:
    ArgumentReader(const std::vector<std::string>& args, std::string& error)
        : args_(args), error_(error) {}

    // Moves to the next option; false after the last.
    bool next() { return ++at_ < args_.size(); }
    [[nodiscard]] const std::string& option() const { return args_[at_]; }

    // The option's value, the argument after it.
    std::optional<std::string> value() {
        if (at_ + 1 >= args_.size()) {
            error_ = option() + " needs a value";
            return std::nullopt;
        }
        ++at_;
        return args_[at_];
    }

    // The option's value as a whole number from low to high.
    std::optional<long> number(long low, long high) {
        const std::string& name = option();
        const auto v = value();
        if (!v) return std::nullopt;
        const auto n = parseNumber(*v);
        if (!n || *n < low || *n > high) {
            error_ = name + " takes a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high);
            return std::nullopt;
        }
        return n;
    }

  private:
    const std::vector<std::string>& args_;
    std::string& error_;
    std::size_t at_ = static_cast<std::size_t>(-1);
};

} // namespace tarkhal
