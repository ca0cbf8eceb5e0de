/*
 * Keeps a target's command handlers and update handlers as id ranges in two lists. It runs the
 * first entry whose range holds the id, in order of registration, so an earlier entry wins over a
 * later one that overlaps it. A single id is stored as the range from it to itself. The route
 * methods here look at this target's own map only; a target that routes further overrides them.
 */
#include "platform/ui/windows/CommandTarget.h"

namespace vd {

CommandTarget::~CommandTarget() = default;

void CommandTarget::OnCommand(int id, std::function<void()> handler)
{
    // The handler that takes no id is wrapped in one that takes the id and ignores it.
    commands_.push_back({id, id, [h = std::move(handler)](int) { h(); }, {}});
}

void CommandTarget::OnCommandRange(int firstId, int lastId, std::function<void(int)> handler)
{
    commands_.push_back({firstId, lastId, std::move(handler), {}});
}

void CommandTarget::OnUpdateCommandUI(int id, std::function<void(CmdUI&)> handler)
{
    updates_.push_back({id, id, {}, std::move(handler)});
}

void CommandTarget::OnUpdateCommandUIRange(int firstId, int lastId, std::function<void(CmdUI&)> handler)
{
    updates_.push_back({firstId, lastId, {}, std::move(handler)});
}

bool CommandTarget::runOwnCommand(int id)
{
    for (const auto& e : commands_)
        if (id >= e.first && id <= e.last) {
            // A copy: the handler may change the map.
            const auto run = e.command;
            // Returns right after the call, so the loop never steps on through a list the handler
            // may have grown.
            run(id);
            return true;
        }
    return false;
}

bool CommandTarget::runOwnUpdate(CmdUI& ui)
{
    for (const auto& e : updates_)
        if (ui.m_nID >= e.first && ui.m_nID <= e.last) {
            const auto run = e.update;
            run(ui);
            return true;
        }
    return false;
}

bool CommandTarget::hasOwnCommand(int id) const
{
    for (const auto& e : commands_)
        if (id >= e.first && id <= e.last)
            return true;
    return false;
}

bool CommandTarget::routeCommand(int id)
{
    return runOwnCommand(id);
}

bool CommandTarget::routeUpdate(CmdUI& ui)
{
    return runOwnUpdate(ui);
}

bool CommandTarget::canHandle(int id) const
{
    return hasOwnCommand(id);
}

} // namespace vd
