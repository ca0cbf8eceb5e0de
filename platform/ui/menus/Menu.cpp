/*
 * Menu handles over Qt menus. Each Menu owns a MenuImpl whose QMenu holds the items as QActions,
 * and each action carries its command id in a dynamic property. Queries and edits act on the
 * action that MenuImpl::find returns, found by position or by command id. Sub-menus reached
 * through GetSubMenu get cached, non-owning handles. Before a popup is shown, updateMenuItems lets
 * the command target enable, check or rename items, and the chosen id is then routed back to that
 * target.
 */
#include "platform/ui/menus/Menu.h"

#include "platform/ui/windows/CommandTarget.h"
#include "platform/ui/menus/MenuImpl.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/View.h"
#include "platform/ui/windows/Window.h"

#include <algorithm>

namespace vd {

using ui::qs;
using ui::us;

namespace {

// The QAction property that holds the command id; an action without it reads as id 0, as a
// separator does.
constexpr const char* kIdProperty = "vdCommand";

int idOf(const QAction* a)
{
    return a->property(kIdProperty).toInt();
}

// Builds template items recursively. An item is a sub-menu when it is marked popup or has
// children, and each sub-menu is a QMenu parented to its menu, so it is deleted with that menu.
void fill(QMenu* menu, const std::vector<ui::MenuItemTemplate>& items)
{
    for (const auto& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.popup || !item.items.empty()) {
            auto* sub = new QMenu(qs(item.text), menu);
            fill(sub, item.items);
            menu->addMenu(sub);
        } else {
            menu->addAction(makeAction(menu, item.id, item.text, (item.grayed ? MF_GRAYED : 0) | (item.checked ? MF_CHECKED : 0)));
        }
    }
}

} // namespace

// Only a checked item is checkable: a checkable item toggles itself when chosen, which would leave
// a stray mark that no update handler clears.
static void setCheck(QAction* action, bool checked)
{
    action->setCheckable(checked);
    action->setChecked(checked);
}

QAction* makeAction(QMenu* menu, int id, const std::string& text, unsigned flags)
{
    auto* action = new QAction(qs(text), menu);
    action->setProperty(kIdProperty, id);
    setCheck(action, flags & MF_CHECKED);
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return action;
}

MenuImpl::~MenuImpl()
{
    // Sub-menu handles never own their QMenus (owned stays false), so clearing them deletes no Qt
    // object; an owned root QMenu then deletes its sub-menus as their Qt parent.
    subMenus.clear();
    if (owned && menu)
        delete menu.data();
}

QAction* MenuImpl::find(int item, unsigned flags, QMenu** in) const
{
    if (!menu)
        return nullptr;
    const auto actions = menu->actions();
    if (flags & MF_BYPOSITION) {
        if (item < 0 || item >= actions.size())
            return nullptr;
        if (in)
            *in = menu;
        return actions[item];
    }
    // By command the search is depth-first in menu order, so when an id appears twice the first
    // one met wins; sub-menu actions themselves never match an id.
    for (QAction* a : actions) {
        if (a->menu()) {
            // A temporary MenuImpl lets the search recurse; because owned is false, its destructor
            // leaves the sub-menu alone.
            MenuImpl sub;
            sub.menu = a->menu();
            if (QAction* found = sub.find(item, flags, in))
                return found;
        } else if (!a->isSeparator() && idOf(a) == item) {
            if (in)
                *in = menu;
            return a;
        }
    }
    return nullptr;
}

Menu* MenuImpl::handleFor(QMenu* sub, const MenuImpl& parent)
{
    // subMenus is mutable so that const callers can cache. The same QMenu always yields the same
    // Menu, which lives until the parent is destroyed or DeleteMenu erases it.
    auto& slot = parent.subMenus[sub];
    if (!slot) {
        slot = std::make_unique<Menu>();
        slot->impl_ = std::make_unique<MenuImpl>();
        slot->impl_->menu = sub;
    }
    return slot.get();
}

Menu::Menu() = default;

Menu::~Menu() = default;

bool Menu::LoadMenu(int id)
{
    const ui::MenuTemplate* t = ui::findMenu(id);
    if (!t)
        return false;
    CreateMenu();
    fill(impl_->menu, t->items);
    return true;
}

bool Menu::CreateMenu()
{
    // Destroying first deletes a previously owned QMenu, together with every sub-menu handle given
    // out for it.
    DestroyMenu();
    impl_ = std::make_unique<MenuImpl>();
    impl_->menu = new QMenu;
    impl_->owned = true;
    return true;
}

bool Menu::CreatePopupMenu()
{
    return CreateMenu();
}

void Menu::DestroyMenu()
{
    impl_.reset();
}

bool Menu::IsValid() const
{
    return impl_ && impl_->menu;
}

int Menu::GetMenuItemCount() const
{
    return IsValid() ? static_cast<int>(impl_->menu->actions().size()) : -1;
}

int Menu::GetMenuItemID(int position) const
{
    QAction* a = IsValid() ? impl_->find(position, MF_BYPOSITION) : nullptr;
    if (!a || a->menu())
        return -1;
    return a->isSeparator() ? 0 : idOf(a);
}

Menu* Menu::GetSubMenu(int position) const
{
    QAction* a = IsValid() ? impl_->find(position, MF_BYPOSITION) : nullptr;
    if (!a || !a->menu())
        return nullptr;
    return MenuImpl::handleFor(a->menu(), *impl_);
}

std::string Menu::GetMenuString(int item, unsigned flags) const
{
    QAction* a = IsValid() ? impl_->find(item, flags) : nullptr;
    if (!a || a->isSeparator())
        return {};
    return us(a->menu() ? a->menu()->title() : a->text());
}

unsigned Menu::GetMenuState(int item, unsigned flags) const
{
    QAction* a = IsValid() ? impl_->find(item, flags) : nullptr;
    if (!a)
        return kMenuStateError;
    unsigned state = 0;
    if (a->isSeparator())
        state |= MF_SEPARATOR;
    if (a->menu())
        state |= MF_POPUP;
    if (a->isChecked())
        state |= MF_CHECKED;
    if (!a->isEnabled())
        state |= MF_GRAYED;
    return state;
}

bool Menu::AppendMenu(unsigned flags, int id, const std::string& text)
{
    // Position -1 is below zero, so InsertMenu skips the search and appends at the end of this
    // menu.
    return InsertMenu(-1, flags | MF_BYPOSITION, id, text);
}

bool Menu::AppendMenu(Menu& popup, const std::string& text)
{
    if (!IsValid() || !popup.IsValid())
        return false;
    QMenu* sub = popup.impl_->menu;
    sub->setTitle(qs(text));
    // Passing the current window flags keeps the menu a popup, since setParent with only a parent
    // resets them. The popup's handle stops owning it, and the parent QMenu now deletes it.
    sub->setParent(impl_->menu, sub->windowFlags());
    popup.impl_->owned = false;
    impl_->menu->addMenu(sub);
    return true;
}

bool Menu::InsertMenu(int item, unsigned flags, int id, const std::string& text)
{
    if (!IsValid())
        return false;
    QMenu* target = impl_->menu;
    QAction* before = nullptr;
    if (item >= 0) {
        // A found item may sit in a sub-menu, so target becomes that sub-menu and the new item
        // goes just before it there. A missing command fails, but a position past the end appends
        // to this menu.
        before = impl_->find(item, flags, &target);
        if (!before && !(flags & MF_BYPOSITION))
            return false;
        if (!before)
            target = impl_->menu;
    }
    QAction* action;
    if (flags & MF_SEPARATOR) {
        action = new QAction(target);
        action->setSeparator(true);
    } else {
        action = makeAction(target, id, text, flags);
    }
    target->insertAction(before, action);
    return true;
}

bool Menu::ModifyMenu(int item, unsigned flags, int newId, const std::string& text)
{
    QAction* a = IsValid() ? impl_->find(item, flags) : nullptr;
    if (!a)
        return false;
    // Clearing the separator flag turns a separator back into a command item, which then takes the
    // new id, text and states.
    a->setSeparator(flags & MF_SEPARATOR);
    if (!(flags & MF_SEPARATOR)) {
        a->setProperty("vdCommand", newId);
        a->setText(qs(text));
        setCheck(a, flags & MF_CHECKED);
        a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    }
    return true;
}

bool Menu::DeleteMenu(int item, unsigned flags)
{
    QMenu* in = nullptr;
    QAction* a = IsValid() ? impl_->find(item, flags, &in) : nullptr;
    if (!a)
        return false;
    // The sub-menu's cached handle goes first, then the QMenu, whose menu action is deleted with
    // it. A plain action is deleted only when its parent is the menu it is removed from.
    if (QMenu* sub = a->menu()) {
        impl_->subMenus.erase(sub);
        in->removeAction(a);
        delete sub;
    } else {
        in->removeAction(a);
        if (a->parent() == in)
            delete a;
    }
    return true;
}

unsigned Menu::CheckMenuItem(int item, unsigned flags)
{
    QAction* a = IsValid() ? impl_->find(item, flags) : nullptr;
    if (!a)
        return kMenuStateError;
    const unsigned old = a->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    setCheck(a, flags & MF_CHECKED);
    return old;
}

unsigned Menu::EnableMenuItem(int item, unsigned flags)
{
    QAction* a = IsValid() ? impl_->find(item, flags) : nullptr;
    if (!a)
        return kMenuStateError;
    // Any disabled item reports MF_GRAYED, whether it was grayed or set with MF_DISABLED.
    const unsigned old = a->isEnabled() ? MF_ENABLED : MF_GRAYED;
    a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return old;
}

std::string Menu::mnemonicOf(const std::string& text)
{
    const QString s = qs(text);
    // A doubled "&" stands for a literal ampersand and is skipped, and a final "&" has nothing
    // after it. For "A&&B&C" the pair is skipped and "C" is returned. A character outside the
    // basic plane takes two UTF-16 units, so both are taken.
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != u'&')
            continue;
        if (s[i + 1] == u'&') {
            ++i;
            continue;
        }
        return us(s.mid(i + 1, s[i + 1].isHighSurrogate() ? 2 : 1));
    }
    return {};
}

void Menu::UpdateItems(CommandTarget& target)
{
    if (IsValid())
        updateMenuItems(impl_->menu, target);
}

void updateMenuItems(QMenu* menu, CommandTarget& target)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu* sub = a->menu()) {
            // A sub-menu with nothing to choose is disabled, as its items are.
            updateMenuItems(sub, target);
            const auto items = sub->actions();
            a->setEnabled(std::any_of(items.begin(), items.end(),
                                      [](const QAction* item) { return !item->isSeparator() && item->isEnabled(); }));
            continue;
        }
        const int id = idOf(a);
        if (id == 0)
            continue;
        CmdUI ui(id);
        // With no update handler, the item is enabled as canHandle reports for its id.
        if (!target.routeUpdate(ui)) {
            a->setEnabled(target.canHandle(id));
            continue;
        }
        // A handler that ran but set no enabled state leaves the item enabled; the check mark and
        // the text change only when the handler set them.
        if (ui.enabled)
            a->setEnabled(*ui.enabled);
        else
            a->setEnabled(true);
        if (ui.checked)
            setCheck(a, *ui.checked != 0);
        if (ui.text)
            a->setText(qs(*ui.text));
    }
}

int Menu::TrackPopupMenu(unsigned flags, int x, int y, Window* owner)
{
    if (!IsValid())
        return 0;
    // A view's menu takes the frame's whole route (view, document, frame, application), as the
    // menu bar does.
    CommandTarget* target = dynamic_cast<CommandTarget*>(owner);
    if (auto* view = dynamic_cast<View*>(owner); view && view->GetParentFrame())
        target = view->GetParentFrame();
    if (target)
        UpdateItems(*target);
    // A chosen 0 counts as nothing taken, so no command is routed and the call returns 0.
    // Otherwise it returns 1, or the id itself under TPM_RETURNCMD.
    const int chosen = ui::backend().trackPopupMenu(*this, {x, y});
    if (flags & TPM_RETURNCMD)
        return chosen;
    if (chosen != 0 && target)
        target->routeCommand(chosen);
    return chosen != 0 ? 1 : 0;
}

} // namespace vd
