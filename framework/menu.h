#pragma once
#include "framework/menu_item_name.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

// One item of a menu bar: a menu title, an entry or a separator ("-").
// Item states live in the one instance of the bar, so they persist across
// the windows that show it.
class MenuItem {
public:
    MenuItem(QString name, QString caption, QString shortcut = QString());
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& Name() const { return name_; }
    QString Caption() const { return caption_; }
    // "Cmd+Q" style; shown as Ctrl+Q on this platform.
    QString Shortcut() const { return shortcut_; }
    bool IsSeparator() const { return caption_ == QLatin1String("-"); }
    bool IsQuitItem() const { return quit_; }
    void SetQuitItem(bool v) { quit_ = v; }

    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Checked() const { return checked_; }
    // Whether a user can choose it now.
    bool Available() const { return autoEnable_ && enabled_; }

    MenuItem* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem* Append(std::unique_ptr<MenuItem> item);
    MenuItem* Append(const QString& name, const QString& caption, const QString& shortcut = QString());

private:
    friend class MenuBar;
    void Changed();

    QString name_;
    QString caption_;
    QString shortcut_;
    bool quit_ = false;
    bool autoEnable_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    MenuItem* parent_ = nullptr;
    class MenuBar* bar_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// A menu bar: its menus in order. Items are looked up through the bar's own
// constants, on the bar of that list (MenuBarOf).
class MenuBar {
public:
    MenuBar() = default;
    virtual ~MenuBar() = default;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    MenuItem* AddMenu(const QString& name, const QString& caption);
    // Appends an entry to the menu named menuName; nullptr when there is no such menu.
    MenuItem* AddItem(const QString& menuName, const QString& name, const QString& caption,
                      const QString& shortcut = QString());
    const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }
    // Every item, menus and entries, in display order.
    int ItemCount() const;

    // Views (the windows' Qt menu bars) are told when an item's state changes.
    using Listener = std::function<void(MenuItem*)>;
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void Notify(MenuItem* item);

private:
    // Names are written only where the bar's list is: the window looks up
    // the items its Qt menu bar reports by name.
    friend class Window;
    template <class Bar> friend class MenuBarOf;
    MenuItem* FindNamed(const QString& name) const;

    std::vector<std::unique_ptr<MenuItem>> menus_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

// The menu bar built from Bar's list: it finds only Bar's items, so another
// bar's constant does not build.
template <class Bar> class MenuBarOf : public MenuBar {
public:
    // nullptr when the bar has no such item.
    MenuItem* Find(MenuItemName<Bar> item) const { return FindNamed(QString(item.Name())); }
};

} // namespace fw
