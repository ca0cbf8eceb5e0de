/*
 * Per-module registries for menus, accelerator tables and strings, with one map per value type,
 * keyed first by module name and then by id. Registration files entries under a named module. Each
 * lookup searches only the module that currentModule() reports and returns null or an empty string
 * when either key is missing. acceleratorText renders a key binding as text.
 */
#include "platform/ui/menus/MenuTemplate.h"

#include "platform/ui/dialogs/TemplateRegistry.h"

#include <map>

namespace vd::ui {

namespace {

// std::less<> lets a module be found by string_view without building a std::string.
template <class T>
using PerModule = std::map<std::string, std::map<int, T>, std::less<>>;

template <class T>
PerModule<T>& store()
{
    // Each template type T has its own static map, so menus, accelerator tables and strings that
    // share an id never collide.
    static PerModule<T> s;
    return s;
}

template <class T>
void put(std::string_view module, int id, T value)
{
    auto& s = store<T>();
    auto it = s.find(module);
    if (it == s.end())
        it = s.emplace(std::string(module), std::map<int, T>{}).first;
    // Registering an id again replaces the earlier value.
    it->second.insert_or_assign(id, std::move(value));
}

template <class T>
const T* get(int id)
{
    const auto& s = store<T>();
    const auto m = s.find(currentModule());
    if (m == s.end())
        return nullptr;
    const auto found = m->second.find(id);
    return found == m->second.end() ? nullptr : &found->second;
}

} // namespace

MenuItemTemplate menuItem(int id, std::string text)
{
    MenuItemTemplate item;
    item.id = id;
    item.text = std::move(text);
    return item;
}

MenuItemTemplate menuSeparator()
{
    MenuItemTemplate item;
    item.separator = true;
    return item;
}

MenuItemTemplate subMenu(std::string text, std::vector<MenuItemTemplate> items)
{
    MenuItemTemplate item;
    item.text = std::move(text);
    item.items = std::move(items);
    item.popup = true;
    return item;
}

void registerMenus(std::string_view module, std::vector<MenuTemplate> menus)
{
    for (auto& m : menus) {
        // The id is copied out so that it is read before m is moved into put.
        const int id = m.id;
        put(module, id, std::move(m));
    }
}

void registerAccelerators(std::string_view module, std::vector<AcceleratorTable> tables)
{
    for (auto& t : tables) {
        const int id = t.id;
        put(module, id, std::move(t));
    }
}

void registerString(std::string_view module, int id, std::string text)
{
    put(module, id, std::move(text));
}

const MenuTemplate* findMenu(int id)
{
    return get<MenuTemplate>(id);
}

const AcceleratorTable* findAccelerators(int id)
{
    return get<AcceleratorTable>(id);
}

std::string loadString(int id)
{
    const std::string* s = get<std::string>(id);
    return s ? *s : std::string();
}

std::string acceleratorText(const Accelerator& a)
{
    // Modifiers are written in the order Ctrl, Shift, Alt, so FCONTROL|FSHIFT with 'S' gives
    // "Ctrl+Shift+S".
    std::string out;
    if (a.flags & FCONTROL)
        out += "Ctrl+";
    if (a.flags & FSHIFT)
        out += "Shift+";
    if (a.flags & FALT)
        out += "Alt+";
    switch (a.key) {
    case VK_BACK: return out + "Backspace";
    case VK_TAB: return out + "Tab";
    case VK_RETURN: return out + "Return";
    case VK_ESCAPE: return out + "Esc";
    case VK_SPACE: return out + "Space";
    case VK_PRIOR: return out + "PgUp";
    case VK_NEXT: return out + "PgDown";
    case VK_END: return out + "End";
    case VK_HOME: return out + "Home";
    case VK_LEFT: return out + "Left";
    case VK_UP: return out + "Up";
    case VK_RIGHT: return out + "Right";
    case VK_DOWN: return out + "Down";
    case VK_INSERT: return out + "Ins";
    case VK_DELETE: return out + "Del";
    default: break;
    }
    // Function keys cover F1 to F24; for example, VK_F1 + 4 gives "F5".
    if (a.key >= VK_F1 && a.key < VK_F1 + 24)
        return out + "F" + std::to_string(a.key - VK_F1 + 1);
    if ((a.key >= 'A' && a.key <= 'Z') || (a.key >= '0' && a.key <= '9'))
        return out + static_cast<char>(a.key);
    // Any other key yields only the modifiers, for example "Ctrl+" alone.
    return out;
}

} // namespace vd::ui
