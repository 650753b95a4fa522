/*
 * Builds a menu tree owned from the top down. MenuBar owns its top menus, each MenuItem owns its
 * children, and items added under the bar carry it, so that a change to their visibility, enabling
 * or auto-enable reaches the bar's listeners.
 */
#include "framework/menu.h"

namespace fw {

MenuItem::MenuItem(QString name, QString caption, QString shortcut)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      shortcut_(std::move(shortcut))
{}

void MenuItem::Changed()
{
    if (bar_)
        bar_->Notify(this);
}

void MenuItem::SetAutoEnable(bool v)
{
    autoEnable_ = v;
    Changed();
}
void MenuItem::SetVisible(bool v)
{
    visible_ = v;
    Changed();
}
void MenuItem::SetEnabled(bool v)
{
    enabled_ = v;
    Changed();
}

MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item)
{
    item->parent_ = this;
    item->bar_ = bar_;
    children_.push_back(std::move(item));
    return children_.back().get();
}

MenuItem* MenuItem::Append(const QString& name, const QString& caption, const QString& shortcut)
{
    return Append(std::make_unique<MenuItem>(name, caption, shortcut));
}

MenuItem* MenuBar::AddMenu(const QString& name, const QString& caption)
{
    auto menu = std::make_unique<MenuItem>(name, caption);
    menu->bar_ = this;
    menus_.push_back(std::move(menu));
    return menus_.back().get();
}

MenuItem* MenuBar::AddItem(const QString& menuName, const QString& name, const QString& caption,
                           const QString& shortcut)
{
    MenuItem* menu = FindNamed(menuName);
    // Null when nothing has that name; the found entry may be any item in the tree, not only a top
    // menu.
    return menu ? menu->Append(name, caption, shortcut) : nullptr;
}

namespace {
MenuItem* FindIn(const std::vector<std::unique_ptr<MenuItem>>& items, const QString& name)
{
    for (const auto& item : items) {
        // Names match regardless of case, and an item is checked before its children, so the first
        // match in depth-first order wins.
        if (item->Name().compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
        if (MenuItem* found = FindIn(item->Children(), name))
            return found;
    }
    return nullptr;
}
int CountIn(const std::vector<std::unique_ptr<MenuItem>>& items)
{
    int n = 0;
    // Each item counts itself plus all below it: a menu with two items, one holding three, gives 1
    // + 2 + 3 = 6.
    for (const auto& item : items)
        n += 1 + CountIn(item->Children());
    return n;
}
} // namespace

MenuItem* MenuBar::FindNamed(const QString& name) const
{
    return FindIn(menus_, name);
}

int MenuBar::ItemCount() const
{
    return CountIn(menus_);
}

int MenuBar::AddListener(Listener listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void MenuBar::RemoveListener(int id)
{
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void MenuBar::Notify(MenuItem* item)
{
    // Walking a copy lets a listener add or remove listeners without disturbing the loop; one
    // removed meanwhile is still called this time.
    auto copy = listeners_;
    for (auto& [id, listener] : copy)
        listener(item);
}

} // namespace fw
