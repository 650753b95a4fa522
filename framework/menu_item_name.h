#pragma once
#include <QLatin1StringView>

namespace fw {

// The name of an item of one menu bar. Only the bar's declaration (`Bar`,
// which lists its items) can make one, so code names an item through the
// bar's constants and a misspelt item fails the build. The copy is written
// out so that a name is not trivially copyable: std::bit_cast makes none.
template <class Bar> class MenuItemName {
public:
    constexpr MenuItemName(const MenuItemName& other) : name_(other.name_) {}
    constexpr MenuItemName& operator=(const MenuItemName& other)
    {
        name_ = other.name_;
        return *this;
    }
    constexpr QLatin1StringView Name() const { return QLatin1StringView(name_); }
    friend bool operator==(MenuItemName a, MenuItemName b) { return a.Name() == b.Name(); }

private:
    friend Bar;
    constexpr explicit MenuItemName(const char* name) : name_(name) {}
    const char* name_;
};

} // namespace fw
