#pragma once
#include <QLatin1StringView>

namespace fw {

// The name of an item of one menu bar. Only the bar's declaration (`Bar`,
// which lists its items) can make one, so code names an item through the
// bar's constants and a misspelt item fails the build.
template <class Bar> class MenuItemName {
public:
    constexpr QLatin1StringView Name() const { return QLatin1StringView(name_); }
    friend bool operator==(MenuItemName a, MenuItemName b) { return a.Name() == b.Name(); }

private:
    friend Bar;
    constexpr explicit MenuItemName(const char* name) : name_(name) {}
    const char* name_;
};

} // namespace fw
