/*
 * Keeps dialog templates by module and id, builds control templates through the shorthands and
 * answers lookups. A source given as a callback stays pending until the next call that reads or
 * adds templates; then each pending source is called in registration order and its templates
 * merged, where a later template with the same id replaces the earlier one. findTemplate(int)
 * looks in the current module, which a ModuleScope swaps for its lifetime.
 */
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

#include <map>
#include <utility>

namespace vd::ui {

const ControlTemplate* DialogTemplate::control(int controlId) const
{
    // Linear search in template order: the first control with the id wins, and null comes back
    // when none has it.
    for (const auto& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

namespace {

ControlTemplate make(ControlKind kind, int id, std::string caption, std::optional<DialogUnits> place, std::uint32_t style)
{
    ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.caption = std::move(caption);
    c.place = place;
    c.style = style;
    return c;
}

struct Registry {
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, std::map<int, DialogTemplate>, std::less<>> modules;
    std::string current = kProgramModule;
    // Sources not asked yet, in the order of registration.
    std::vector<std::pair<std::string, TemplateSource>> pending;
};

Registry& registry()
{
    // A function-local static is built on its first call, so registration from other static
    // initializers finds it ready whatever their order.
    static Registry r;
    return r;
}

void addTemplates(Registry& r, std::string_view module, std::vector<DialogTemplate> templates)
{
    auto it = r.modules.find(module);
    // A module gets its map on its first templates.
    if (it == r.modules.end())
        it = r.modules.emplace(std::string(module), std::map<int, DialogTemplate>{}).first;
    for (auto& t : templates) {
        const int id = t.id;
        // A duplicate id replaces the template stored before it.
        it->second.insert_or_assign(id, std::move(t));
    }
}

// The registry with every pending source made, in order.
Registry& madeRegistry()
{
    Registry& r = registry();
    while (!r.pending.empty()) {
        // The list is taken out before any source runs, so a source that registers another appends
        // to a fresh list, which the next pass of the loop makes.
        auto pending = std::exchange(r.pending, {});
        for (auto& [module, source] : pending)
            addTemplates(r, module, source());
    }
    return r;
}

} // namespace

ControlTemplate ltext(int id, std::string caption, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::Static, id, std::move(caption), place, style);
}
ControlTemplate groupBox(int id, std::string caption, std::optional<DialogUnits> place)
{
    return make(ControlKind::GroupBox, id, std::move(caption), place, 0);
}
ControlTemplate edit(int id, std::optional<DialogUnits> place, std::uint32_t style)
{
    // Edits, push buttons, check boxes, combo and list boxes, list views and tab controls get
    // WS_TABSTOP added to the style; radio buttons, labels, group boxes, scroll bars, painted
    // controls and icons do not.
    return make(ControlKind::Edit, id, {}, place, style | WS_TABSTOP);
}
ControlTemplate pushButton(int id, std::string caption, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::PushButton, id, std::move(caption), place, style | WS_TABSTOP);
}
ControlTemplate defPushButton(int id, std::string caption, std::optional<DialogUnits> place)
{
    return make(ControlKind::PushButton, id, std::move(caption), place, BS_DEFPUSHBUTTON | WS_TABSTOP);
}
ControlTemplate checkBox(int id, std::string caption, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::CheckBox, id, std::move(caption), place, style | WS_TABSTOP);
}
ControlTemplate radioButton(int id, std::string caption, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::RadioButton, id, std::move(caption), place, style);
}
ControlTemplate comboBox(int id, std::optional<DialogUnits> place, std::uint32_t style, std::vector<std::string> items)
{
    auto c = make(ControlKind::ComboBox, id, {}, place, style | WS_TABSTOP);
    c.items = std::move(items);
    return c;
}
ControlTemplate listBox(int id, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::ListBox, id, {}, place, style | WS_TABSTOP);
}
ControlTemplate listView(int id, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::ListView, id, {}, place, style | WS_TABSTOP);
}
ControlTemplate tabControl(int id, std::optional<DialogUnits> place)
{
    return make(ControlKind::TabControl, id, {}, place, WS_TABSTOP);
}
ControlTemplate scrollBar(int id, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::ScrollBar, id, {}, place, style);
}
ControlTemplate painted(int id, std::optional<DialogUnits> place, std::uint32_t style)
{
    return make(ControlKind::Painted, id, {}, place, style);
}

ControlTemplate icon(int id, std::optional<DialogUnits> place)
{
    return make(ControlKind::Icon, id, {}, place, 0);
}
ControlTemplate showingPaths(ControlTemplate control)
{
    control.pathTexts = true;
    return control;
}

void registerTemplates(std::string_view module, std::vector<DialogTemplate> templates)
{
    // Pending sources are made first, so these templates are added after them and replace any of
    // theirs with the same id.
    addTemplates(madeRegistry(), module, std::move(templates));
}

void registerTemplates(std::string_view module, TemplateSource source)
{
    // An empty source is dropped; a real one is not called here, only on the next lookup or direct
    // registration.
    if (source)
        registry().pending.emplace_back(std::string(module), source);
}

const DialogTemplate* findTemplate(std::string_view module, int id)
{
    const auto& r = madeRegistry();
    const auto m = r.modules.find(module);
    if (m == r.modules.end())
        return nullptr;
    const auto t = m->second.find(id);
    return t == m->second.end() ? nullptr : &t->second;
}

std::vector<std::string> registeredModules()
{
    std::vector<std::string> names;
    // Names come in the map's sorted order, not in the order of registration.
    for (const auto& [name, templates] : madeRegistry().modules)
        names.push_back(name);
    return names;
}

std::vector<int> registeredTemplateIds(std::string_view module)
{
    std::vector<int> ids;
    const auto& r = madeRegistry();
    if (const auto m = r.modules.find(module); m != r.modules.end())
        for (const auto& [id, t] : m->second)
            ids.push_back(id);
    return ids;
}

const DialogTemplate* findTemplate(int id)
{
    // The module is the one current when this is called, not when the template was registered.
    return findTemplate(registry().current, id);
}

const std::string& currentModule()
{
    return registry().current;
}

ModuleScope::ModuleScope(std::string module)
    : previous_(std::move(registry().current))
{
    registry().current = std::move(module);
}

ModuleScope::~ModuleScope()
{
    registry().current = std::move(previous_);
}

} // namespace vd::ui
