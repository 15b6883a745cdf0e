// A settings store held in memory: for tests and for the window-less arena.
#pragma once

#include "model/ports.h"

#include <map>

namespace tarkhal {

class MemorySettings final : public SettingsStore {
  public:
    using SettingsStore::get;
    std::optional<std::string> get(const std::string& key) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void save(const std::string& key, const std::string& value) override { values_[key] = value; }
    void erase(const std::string& key) { values_.erase(key); }
    const std::map<std::string, std::string>& values() const { return values_; }

  private:
    std::map<std::string, std::string> values_;
};

} // namespace tarkhal
